#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

// An open archive whose entries are read one at a time, from any thread.
class ZipReader {
 public:
  // Null when it is missing, cut or not an archive; `error` then says why.
  static std::unique_ptr<ZipReader> OpenFile(const std::string& path, std::string* error = nullptr);
  static std::unique_ptr<ZipReader> OpenMemory(std::string bytes, std::string* error = nullptr);
  virtual ~ZipReader() = default;

  // In archive order, exactly as stored: check a name before making a path of it. Folders end in '/'.
  virtual const std::vector<std::string>& Names() const = 0;
  virtual bool Contains(std::string_view name) const = 0;
  // Nothing when the entry is missing or fails its checksum.
  virtual std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const = 0;
  // Copies the entry into `path` in pieces of `piece_bytes`, never holding it whole, and creates the file's folder. The
  // file is replaced only once the entry has passed its checksum: a failure keeps the old one.
  virtual Status Extract(std::string_view name, const std::string& path, std::size_t piece_bytes) const = 0;
};

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool compress = true;  // at the highest level; switch it off for pictures and sounds
};

// Replaces `path` atomically and creates its folder. With the default time, equal entries give equal bytes.
inline constexpr std::int64_t kFixedZipTime = 946'728'000;
Status WriteZip(const std::string& path, const std::vector<ZipEntry>& entries,
                std::int64_t unix_seconds = kFixedZipTime);

struct ZipFileEntry {
  std::string name;
  std::string file;  // whose bytes are read as the archive is written
};

// As WriteZip, compressed, but the archive goes straight to its file and each entry's bytes come from its own file
// piece by piece, so that no tree, however large, is held in memory. A failure keeps the old archive.
Status WriteZipOfFiles(const std::string& path, const std::vector<ZipFileEntry>& entries, std::int64_t unix_seconds);

}  // namespace platform
