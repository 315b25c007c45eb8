#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuorVia::Core {

// Plain files, by full path or by name under the persistent data folder. Bytes travel in std::string.
// A failure is a logged warning and an empty result, unless noted. A failed write keeps the old file.
class FileUtil {
 public:
  static const std::string& PersistentDataPath();
  static std::string PersistentPath(std::string_view fileName);
  static std::string ProjectPath(std::string_view fileName);

  static bool WriteFileByPath(const std::string& path, std::string_view text, std::string* error = nullptr);
  // `folder` and `fileName` are joined as they stand.
  static bool WriteFile(const std::string& folder, const std::string& fileName, std::string_view text);
  static bool WriteFile(std::string_view fileName, std::string_view text);
  static void WriteFileInProject(std::string_view fileName, std::string_view text);
  static bool WriteFileToByte(const std::string& path, std::string_view bytes);

  // Without a byte-order mark. A missing file is the empty text, and no failure.
  static std::string ReadFileByPath(const std::string& path);
  static std::string ReadFile(std::string_view fileName);
  static std::string ReadFileInProject(std::string_view fileName);
  static std::optional<std::string> ReadFileByPathToByte(const std::string& path);

  static void DeleteFileByPath(const std::string& path);
  static void DeleteFile(std::string_view fileName);
  // None of the three follows a link.
  static void DeleteDirectory(const std::string& folder, bool deleteRoot = false);
  static void DeleteAllFile(const std::string& folder, bool deleteSubfolders = true);
  static void DeleteDirAllFiles(const std::string& folder, bool deleteSubfolders = true);

  // These two skip a missing source and throw std::runtime_error on a failure.
  static void CopyFile(const std::string& source, const std::string& destination, bool overwrite);
  static void CopyFolder(const std::string& source, const std::string& destination, bool withSubfolders = true);
  static void CopyDir(const std::string& source, const std::string& destination);
};

}  // namespace QuorVia::Core

// Text files with a byte-order mark under the persistent data folder. A failure is a logged error.
class FileUtils {
 public:
  static bool WriteFile(std::string_view fileName, std::string_view text);
  static std::string ReadFile(std::string_view fileName);
  static void DeleteFile(std::string_view fileName);
};
