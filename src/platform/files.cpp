/*
 * Wraps POSIX calls and std::filesystem so that failures come back as a Status, an empty optional
 * or a plain default. ReplaceFile is the centre of the writing side: it makes the folder, fills a
 * temporary file beside the target and renames it over the target. CopyFile is a ReadFile followed
 * by a ReplaceFile, and AppendToBoundedFile writes in place but sets a full file aside with
 * MovePath. The folder lookups take their answers from the environment and from where the
 * executable lies.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The process's umask still narrows this: with 022 a new file ends up as 0644.
constexpr mode_t kEveryone = 0666;
constexpr mode_t kOwnerOnly = 0600;

Status ToStatus(const std::string& path, const std::error_code& error) {
  return error ? Status::Failure(path + ": " + error.message()) : Status{};
}

// A bare name such as "log.txt" has an empty parent. It becomes ".", since opening or creating an
// empty path fails.
std::string ParentOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent;
}

// An empty HOME counts as unset. The user database comes next, and the current folder is the last
// resort.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

// A relative value is ignored, as the XDG specification asks. With no variable set and a home of
// /home/u, the fallback ".local/share" gives /home/u/.local/share/casebook.
std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  const fs::path base = value && *value == '/' ? fs::path(value) : fs::path(HomeFolder()) / fallback;
  return base / "casebook";
}

// For /opt/x/bin/game the candidates are /opt/x/bin/data and /opt/x/share/games/casebook.
std::string ContentFolder() {
  const fs::path folder = fs::path(ExecutablePath()).parent_path();
  const std::string beside = folder / "data";
  // Not share/casebook: under the prefix ~/.local that is the saves folder, and an uninstall would take them along.
  const std::string installed = folder.parent_path() / "share/games/casebook";
  // The folder beside the executable wins when both exist, and is also the answer when neither
  // does.
  return !FolderExists(beside) && FolderExists(installed) ? installed : beside;
}

// Fills a file that has no name yet, so a kill leaves no litter. False where the file system cannot do that.
bool WriteUnnamed(const std::string& name, std::string_view bytes, mode_t mode, bool flush) {
  // O_TMPFILE takes a folder, not a file name. It has to be the target's own folder, because
  // linkat cannot link across file systems.
  const Descriptor file(open(ParentOf(name).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (!file || !file.WriteAll(bytes) || (flush && fsync(file.Get()) != 0)) return false;
  // The open file gets its name through its /proc entry, which is a symbolic link;
  // AT_SYMLINK_FOLLOW makes linkat link the file behind it. linkat does not overwrite, so a
  // leftover of the same name makes this fail and the caller turns to WriteNamed.
  const std::string link = "/proc/self/fd/" + std::to_string(file.Get());
  return linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The fallback for when WriteUnnamed fails. The unlink clears a leftover from a killed run, which
// O_EXCL would refuse. Creating the file anew also matters for the mode, which open applies only
// to files it creates. Closing counts as part of the write, since some file systems report a
// failed write only then.
bool WriteNamed(const std::string& name, std::string_view bytes, mode_t mode, bool flush) {
  unlink(name.c_str());
  Descriptor file(open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
  return file && file.WriteAll(bytes) && (!flush || fsync(file.Get()) == 0) && file.Close();
}

}  // namespace

Folders Folders::FromEnvironment() {
  return {.saves = XdgFolder("XDG_DATA_HOME", ".local/share"),
          .config = XdgFolder("XDG_CONFIG_HOME", ".config"),
          .state = XdgFolder("XDG_STATE_HOME", ".local/state"),
          .content = ContentFolder()};
}

Folders Folders::Under(const std::string& root) {
  return {.saves = root + "/saves", .config = root + "/config", .state = root + "/state", .content = ContentFolder()};
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string bytes;
  // The size only spares reallocations. A file that reports 0 or grows meanwhile is still read to
  // its end.
  if (file) bytes.reserve(FileSize(path).value_or(0));
  if (!file || !file.ReadToEnd(bytes)) return Fail(error, LastError(path));
  return bytes;
}

Status ReplaceFile(const std::string& path, std::string_view bytes, WriteOptions options) {
  if (Status created = CreateFolders(ParentOf(path)); !created) return created;
  // The thread id keeps concurrent writers in one folder apart. The temporary file lies beside the
  // target because rename cannot cross file systems.
  const std::string temporary = ParentOf(path) + "/.writing-" + std::to_string(gettid());
  const mode_t mode = options.owner_only ? kOwnerOnly : kEveryone;
  const bool written =
      WriteUnnamed(temporary, bytes, mode, options.flush) || WriteNamed(temporary, bytes, mode, options.flush);
  // The rename swaps the files in one step, so a reader finds either the old content or the new.
  // The result is a new file: it has the mode chosen above, not that of the file it replaces, and
  // a link at `path` is itself replaced.
  if (written && rename(temporary.c_str(), path.c_str()) == 0) return {};
  // The error is taken before the unlink, which may overwrite errno.
  Status failure = Status::Failure(LastError(path));
  unlink(temporary.c_str());
  return failure;
}

// The limit only decides when to start a new file. With a limit of 100, adding 20 bytes to 80
// stays in place, while adding 20 to 90 moves the old file away first. An empty or missing file
// takes the bytes whatever their number.
Status AppendToBoundedFile(const std::string& path, std::string_view bytes, std::uint64_t max_bytes) {
  const std::uint64_t size = FileSize(path).value_or(0);
  Status ready;
  if (size == 0) {
    ready = CreateFolders(ParentOf(path));
  } else if (size + bytes.size() > max_bytes) {
    ready = MovePath(path, path + ".1");
  }
  if (!ready) return ready;
  const Descriptor file(open(path.c_str(), O_CREAT | O_APPEND | O_WRONLY | O_CLOEXEC, kEveryone));
  return file && file.WriteAll(bytes) ? Status{} : Status::Failure(LastError(path));
}

Status CopyFile(const std::string& from, const std::string& to) {
  std::string error;
  const auto bytes = ReadFile(from, &error);
  if (!bytes) return Status::Failure(error);
  struct stat source {};
  // A source that gives group and others no permission at all, such as 0600, is copied as 0600;
  // 0640 is not narrow enough and gets the ordinary mode.
  const bool owner_only = stat(from.c_str(), &source) == 0 && (source.st_mode & (S_IRWXG | S_IRWXO)) == 0;
  return ReplaceFile(to, *bytes, {.owner_only = owner_only});
}

// A file already at `to` is replaced. Nothing is copied, so a move to another file system fails.
Status MovePath(const std::string& from, const std::string& to) {
  if (Status created = CreateFolders(ParentOf(to)); !created) return created;
  return rename(from.c_str(), to.c_str()) == 0 ? Status{} : Status::Failure(LastError(from));
}

// Folders that already exist are no error.
Status CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return ToStatus(path, error);
}

Status RemovePath(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return ToStatus(path, error);
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  std::error_code error;
  const std::uint64_t size = fs::file_size(path, error);
  // On failure file_size returns the largest integer, so the error has to be looked at before the
  // size.
  return error ? std::nullopt : std::optional(size);
}

std::optional<std::uint64_t> FreeSpace(const std::string& path) {
  // A folder that is yet to be created will have the room of its nearest ancestor.
  std::error_code error;
  // Made absolute so that the climb through the parents ends at "/", where no relative part is
  // left. If only /home/u exists, /home/u/a/b is measured at /home/u.
  fs::path existing = fs::absolute(path, error);
  while (existing.has_relative_path() && !fs::exists(existing, error)) existing = existing.parent_path();
  // This call resets `error`, so failures during the climb do not count. `available` leaves out
  // blocks reserved for privileged users.
  const fs::space_info space = fs::space(existing, error);
  return error ? std::nullopt : std::optional<std::uint64_t>(space.available);
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  // The overloads with an error code keep the loop from throwing. If reading breaks off midway,
  // the entries found so far are returned.
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    entries.push_back({it->path().filename(), fs::is_directory(it->symlink_status(ignored))});
  }
  std::ranges::sort(entries, {}, &FolderEntry::name);
  return entries;
}

std::string ExecutablePath() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

// mkdtemp writes the final name over the X's inside path_ itself. If it fails the constructor
// throws, so the destructor never runs on a folder that was not made.
TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "casebook-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() { RemovePath(path_); }

}  // namespace platform
