#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

// Paths are UTF-8 with '/'. Bytes travel in std::string. Nothing here throws or logs; all of it is thread-safe.
namespace platform {

// None has a trailing '/'. The writable ones are created by the first write.
struct Folders {
  std::string saves;    // the persistent data folder
  std::string config;   // preferences and the device key
  std::string state;    // log, analytics events, crash reports, damaged saves
  std::string content;  // read-only: bundles and built-in resources

  // The XDG folders, and the content beside the executable (build tree) or in ../share/games/casebook (installed).
  static Folders FromEnvironment();
  // The writable folders under `root`, for tests.
  static Folders Under(const std::string& root);
};

struct WriteOptions {
  bool flush = true;        // reach the disk before the rename: survives a power cut, but takes milliseconds
  bool owner_only = false;  // mode 0600
};

// Nothing when the file is missing or unreadable; `error` then says why.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);
// Creates missing folders, writes a temporary file and renames it, so a failure or a kill keeps the old file.
Status ReplaceFile(const std::string& path, std::string_view bytes, WriteOptions options = {});
// Appends. A file that would outgrow `max_bytes` first becomes `path`.1, replacing an earlier one.
Status AppendToBoundedFile(const std::string& path, std::string_view bytes, std::uint64_t max_bytes);
Status CopyFile(const std::string& from, const std::string& to);
Status MovePath(const std::string& from, const std::string& to);
Status CreateFolders(const std::string& path);
// A file, a link or a whole tree. Never follows links. A missing path is a success.
Status RemovePath(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<std::uint64_t> FileSize(const std::string& path);
std::optional<std::uint64_t> FreeSpace(const std::string& path);

struct FolderEntry {
  std::string name;
  bool is_folder = false;  // false for a link to a folder, so that a walk stays inside its tree
};
// Sorted by name; empty for a missing folder.
std::vector<FolderEntry> ListFolder(const std::string& path);

std::string ExecutablePath();

// A fresh folder that is removed, with all in it, on destruction.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

}  // namespace platform
