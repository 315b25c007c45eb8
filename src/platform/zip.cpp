/*
 * Reads and writes zip archives through libzip. A reader opens its source once, indexes the entry
 * names, and then serves entries by index under a lock, either whole in memory or in pieces to a
 * file. WriteZip builds the archive in a memory buffer, reads it back and hands it to ReplaceFile,
 * while WriteZipOfFiles lets libzip write to disk. In both, adding an entry only registers its
 * source; the bytes are read in zip_close, so they must stay valid until then.
 */
#include "platform/zip.h"

#include <fcntl.h>
#include <zip.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/descriptor.h"
#include "platform/files.h"

namespace platform {
namespace {

// Limits one entry read into memory, and also the finished archive in WriteZip. Extract has no
// such limit, since it holds one piece at a time.
constexpr std::size_t kMaxEntryBytes = std::size_t{1} << 30;
constexpr zip_uint32_t kBestCompression = 9;
// A regular file that its owner may write and everyone may read. Unix modes sit in the upper 16
// bits of an entry's external attributes, hence the shift in AddEntry: 0100644 is 0x81A4 and
// becomes 0x81A40000.
constexpr zip_uint32_t kPlainFileMode = 0100644;
// The process's umask takes bits away from this: with 022 the file gets 0644.
constexpr mode_t kEveryone = 0666;
constexpr zip_int64_t kToTheEnd = -1;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A bare name such as "a.zip" has an empty parent, which becomes "."; "out/a.zip" gives "out".
std::string ParentOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent;
}
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The message from zip_error_strerror belongs to this object and goes with it, so callers copy it
// into a string first. Copying is forbidden because both copies would free the same message.
struct Error : zip_error_t {
  Error() { zip_error_init(this); }
  ~Error() { zip_error_fini(this); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
};

// Reads until the end, where libzip checks the sum, and without trusting the size that the archive claims.
template <typename ReadSome>
std::optional<std::string> ReadAll(ReadSome read_some) {
  std::string bytes;
  char buffer[32 * 1024];
  for (;;) {
    const zip_int64_t count = read_some(buffer, sizeof buffer);
    if (count == 0) return bytes;
    // The limit is tested against what earlier rounds collected, before the new piece is appended.
    if (count < 0 || bytes.size() > kMaxEntryBytes) return std::nullopt;
    bytes.append(buffer, count);
  }
}

class Reader final : public ZipReader {
 public:
  explicit Reader(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  // An empty path selects bytes_ as the source.
  bool Open(const std::string& path, std::string* why) {
    Error error;
    zip_source_t* source = path.empty() ? zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error)
                                        : zip_source_file_create(path.c_str(), 0, -1, &error);
    if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive_) {
      // libzip takes the source over only when the open succeeds, so after a failure it is still
      // ours to free. Null is accepted here.
      zip_source_free(source);
      Fail(why, zip_error_strerror(&error));
      return false;
    }
    for (zip_int64_t index = 0, count = zip_get_num_entries(archive_.get(), 0); index < count; ++index) {
      const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
      // Of two entries with the same name both appear in names_, but emplace keeps the first, so
      // lookups find the earlier one. Nameless entries are skipped, so a position in names_ need
      // not be the archive index.
      if (name) indices_.emplace(names_.emplace_back(name), index);
    }
    return true;
  }

  const std::vector<std::string>& Names() const override { return names_; }
  bool Contains(std::string_view name) const override { return indices_.contains(name); }

  std::optional<std::string> Read(std::string_view name, std::string* error) const override {
    const auto found = indices_.find(name);
    if (found == indices_.end()) return Fail(error, std::string(name) + ": no such entry");
    // Open files share the archive's source and error state, so one thread at a time may use them.
    // The lookup above needs no lock, as the index does not change after Open. The lock is
    // declared before the file and so outlives its closing.
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), found->second, 0),
                                                                  zip_fclose);
    if (!file) return Fail(error, found->first + ": " + zip_strerror(archive_.get()));
    auto bytes = ReadAll([&](char* buffer, std::size_t size) { return zip_fread(file.get(), buffer, size); });
    if (!bytes) return Fail(error, found->first + ": " + zip_file_strerror(file.get()));
    return bytes;
  }

  Status Extract(std::string_view name, const std::string& path, std::size_t piece_bytes) const override {
    const auto found = indices_.find(name);
    if (found == indices_.end()) return Status::Failure(std::string(name) + ": no such entry");
    if (Status made = CreateFolders(ParentOf(path)); !made) return made;
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive_.get(), found->second, 0),
                                                                   zip_fclose);
    if (!entry) return Status::Failure(found->first + ": " + zip_strerror(archive_.get()));
    // The temporary file lies beside the target because rename cannot cross file systems. The
    // thread id keeps threads that extract to the same path through different readers out of each
    // other's file.
    const std::string temporary = path + ".unzipping-" + std::to_string(gettid());
    Descriptor file(open(temporary.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, kEveryone));
    if (!file) return Status::Failure(LastError(temporary));
    // The piece must not be empty: a read of zero bytes returns 0, which the loop takes for the
    // end of the entry.
    std::string piece(piece_bytes, '\0');
    for (;;) {
      const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size());
      if (count == 0) break;
      // zip_fread checks the sum when it reaches the end, so a bad entry fails here before it replaces anything.
      if (count < 0 || !file.WriteAll(std::string_view(piece).substr(0, count))) {
        // The message is made before unlink, which may change errno.
        Status failure =
            Status::Failure(count < 0 ? found->first + ": " + zip_file_strerror(entry.get()) : LastError(temporary));
        unlink(temporary.c_str());
        return failure;
      }
    }
    // The data is forced to disk before the rename, so a crash leaves either the old file or the
    // whole new one under the name. Closing is checked too, since it can report a failed write.
    if (fsync(file.Get()) != 0 || !file.Close() || rename(temporary.c_str(), path.c_str()) != 0) {
      Status failure = Status::Failure(LastError(path));
      unlink(temporary.c_str());
      return failure;
    }
    return {};
  }

 private:
  // Declared before archive_, and so destroyed after it: libzip reads from this buffer without
  // copying it.
  std::string bytes_;
  Archive archive_{nullptr, zip_discard};
  std::vector<std::string> names_;
  std::map<std::string, zip_int64_t, std::less<>> indices_;
  mutable std::mutex mutex_;
};

// Takes the source, whatever happens.
bool AddEntry(zip_t* archive, const std::string& name, zip_source_t* source, bool compress, std::time_t time) {
  // Without ZIP_FL_OVERWRITE, a name that the archive already has is refused.
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  // The archive owns the source from here on, so a failure must not free it again.
  return zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                  compress ? kBestCompression : 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileMode << 16) == 0 &&
         zip_file_set_mtime(archive, index, time, 0) == 0;
}

}  // namespace

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path, std::string* error) {
  if (FileSize(path).value_or(0) == 0) {
    Fail(error, path + ": missing or empty");
    return nullptr;
  }
  auto reader = std::make_unique<Reader>();
  if (reader->Open(path, error)) return reader;
  if (error) *error = path + ": " + *error;
  return nullptr;
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::string bytes, std::string* error) {
  // libzip would take no bytes for a new archive.
  if (bytes.empty()) {
    Fail(error, "Not a zip archive");
    return nullptr;
  }
  auto reader = std::make_unique<Reader>(std::move(bytes));
  // The conditional operator does not move a local by itself, and a unique_ptr cannot be copied.
  return reader->Open({}, error) ? std::move(reader) : nullptr;
}

Status WriteZip(const std::string& path, const std::vector<ZipEntry>& entries, std::int64_t unix_seconds) {
  // libzip writes nothing at all for an archive without entries; the format has an end record for that.
  if (entries.empty()) return ReplaceFile(path, std::string("PK\5\6").append(18, '\0'));

  Error error;
  const Source memory(zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
  Archive archive(memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error) : nullptr, zip_discard);
  if (!archive) return Status::Failure(path + ": " + zip_error_strerror(&error));
  // The archive took over the reference that `memory` holds. A second one lets each of them free
  // its own, and keeps the buffer alive for reading after zip_close.
  zip_source_keep(memory.get());
  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
    if (!AddEntry(archive.get(), entry.name, source, entry.compress, unix_seconds)) {
      return Status::Failure(path + ": " + entry.name + ": " + zip_strerror(archive.get()));
    }
  }
  // A failed close leaves the archive allocated, and its handle then discards it.
  if (zip_close(archive.get()) != 0) return Status::Failure(path + ": " + zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // closing has freed it

  if (zip_source_open(memory.get()) != 0) return Status::Failure(path + ": cannot finish the archive");
  const auto bytes =
      ReadAll([&](char* buffer, std::size_t size) { return zip_source_read(memory.get(), buffer, size); });
  zip_source_close(memory.get());
  return bytes ? ReplaceFile(path, *bytes) : Status::Failure(path + ": the archive is too large");
}

Status WriteZipOfFiles(const std::string& path, const std::vector<ZipFileEntry>& entries, std::int64_t unix_seconds) {
  if (entries.empty()) return WriteZip(path, {}, unix_seconds);
  if (Status made = CreateFolders(ParentOf(path)); !made) return made;
  int code = 0;
  // libzip writes a temporary file beside the archive and renames it when it closes.
  Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code), zip_discard);
  if (!archive) {
    Error error;
    // zip_open gives only a code; for system errors the detail is in errno, which is read before
    // another call can change it.
    zip_error_set(&error, code, errno);
    return Status::Failure(path + ": " + zip_error_strerror(&error));
  }
  for (const ZipFileEntry& entry : entries) {
    zip_source_t* source = zip_source_file(archive.get(), entry.file.c_str(), 0, kToTheEnd);
    if (!AddEntry(archive.get(), entry.name, source, true, unix_seconds)) {
      return Status::Failure(path + ": " + entry.name + ": " + zip_strerror(archive.get()));
    }
  }
  if (zip_close(archive.get()) != 0) return Status::Failure(path + ": " + zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // closing has freed it
  return {};
}

}  // namespace platform
