/*
 * Reads, writes, copies and deletes files and folders, by full path or by a name under the saves
 * folder or the current directory. The name forms build a path and hand it to the path forms. Most
 * failures are logged and show as false or an empty text, but CopyFile and CopyFolder throw, and
 * CopyDir turns that into a log line. FileUtils, at the end, works on the saves folder too, but
 * logs at error level and writes through WriteWithMark.
 */
#include "core/storage/file_util.h"

#include <filesystem>
#include <stdexcept>

#include "core/storage/text_file.h"
#include "platform/host.h"

using platform::LogLevel;

namespace QuorVia::Core {
namespace {

// Turns a failed status into an exception, so that a copy stops at its first failure.
void Require(const platform::Status& status) {
  if (!status) throw std::runtime_error(status.error);
}

std::string WithoutTrailingSlashes(const std::string& folder) {
  // "a/b//" becomes "a/b". For a text of slashes only, the search gives npos, which plus 1 is 0,
  // so the result is empty.
  return folder.substr(0, folder.find_last_not_of('/') + 1);
}

}  // namespace

const std::string& FileUtil::PersistentDataPath() { return platform::CurrentHost().folders.saves; }

std::string FileUtil::PersistentPath(std::string_view fileName) {
  return (PersistentDataPath() + "/").append(fileName);
}

std::string FileUtil::ProjectPath(std::string_view fileName) {
  // Depends on the working directory at the moment of the call.
  return (std::filesystem::current_path().string() + "/").append(fileName);
}

bool FileUtil::WriteFileByPath(const std::string& path, std::string_view text, std::string* error) {
  // A bare "save.json" is refused, while "./save.json" is accepted.
  const platform::Status status = path.find('/') == std::string::npos
                                      ? platform::Status::Failure("the path \"" + path + "\" names no folder")
                                      : platform::ReplaceFile(path, text);
  if (error) *error = status.error;
  return text_file::Succeeded(status, LogLevel::kWarning);
}

bool FileUtil::WriteFile(const std::string& folder, const std::string& fileName, std::string_view text) {
  // The parts are joined as they are, so `folder` must bring its own '/': "data" and "a.txt" would
  // name "dataa.txt".
  return WriteFileByPath(folder + fileName, text);
}

bool FileUtil::WriteFile(std::string_view fileName, std::string_view text) {
  return WriteFileByPath(PersistentPath(fileName), text);
}

void FileUtil::WriteFileInProject(std::string_view fileName, std::string_view text) {
  WriteFileByPath(ProjectPath(fileName), text);
}

bool FileUtil::WriteFileToByte(const std::string& path, std::string_view bytes) { return WriteFileByPath(path, bytes); }

std::string FileUtil::ReadFileByPath(const std::string& path) {
  // A failed read and an empty file look the same here; ReadFileByPathToByte keeps them apart.
  return text_file::Read(path, LogLevel::kWarning).value_or("");
}

std::string FileUtil::ReadFile(std::string_view fileName) { return ReadFileByPath(PersistentPath(fileName)); }

std::string FileUtil::ReadFileInProject(std::string_view fileName) { return ReadFileByPath(ProjectPath(fileName)); }

std::optional<std::string> FileUtil::ReadFileByPathToByte(const std::string& path) { return platform::ReadFile(path); }

void FileUtil::DeleteFileByPath(const std::string& path) { text_file::Delete(path, LogLevel::kWarning); }

void FileUtil::DeleteFile(std::string_view fileName) { DeleteFileByPath(PersistentPath(fileName)); }

void FileUtil::DeleteDirectory(const std::string& folder, bool deleteRoot) {
  if (!platform::FolderExists(folder)) return;
  if (deleteRoot) {
    // With a trailing '/' a link would be followed.
    text_file::Succeeded(platform::RemovePath(WithoutTrailingSlashes(folder)), LogLevel::kWarning);
  } else {
    // Empties the folder but leaves the folder itself in place.
    DeleteAllFile(folder);
  }
}

void FileUtil::DeleteAllFile(const std::string& folder, bool deleteSubfolders) {
  // The added '/' lets a bare "Android" or "Android/" match, but not "MyAndroid".
  const bool keepsResources = ("/" + WithoutTrailingSlashes(folder)).ends_with("/Android");
  for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
    const std::string path = folder + "/" + entry.name;
    if (entry.is_folder) {
      // Directly inside a folder named Android, the subfolder "res" survives with all it holds.
      if (!deleteSubfolders || (keepsResources && entry.name == "res")) continue;
      DeleteAllFile(path);
      // Something inside was kept or could not be removed, so the folder has to stay. Emptying the
      // parent of Android thus leaves Android in place as long as it holds "res".
      if (!platform::ListFolder(path).empty()) continue;
    }
    text_file::Succeeded(platform::RemovePath(path), LogLevel::kWarning);
  }
}

void FileUtil::DeleteDirAllFiles(const std::string& folder, bool deleteSubfolders) {
  if (platform::FolderExists(folder)) DeleteAllFile(folder, deleteSubfolders);
}

void FileUtil::CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
  const std::string folder = std::filesystem::path(destination).parent_path().string();
  // Comes before the test of the source, so the destination's folder is made even when there is
  // nothing to copy.
  if (!folder.empty()) Require(platform::CreateFolders(folder));
  if (!platform::FileExists(source)) return;
  // Reached only for an existing source; with a missing one the call returns quietly, whatever the
  // destination holds.
  if (!overwrite && platform::FileExists(destination)) throw std::runtime_error(destination + " already exists");
  Require(platform::CopyFile(source, destination));
}

void FileUtil::CopyFolder(const std::string& source, const std::string& destination, bool withSubfolders) {
  if (!platform::FolderExists(source)) return;
  // Listed first, so that a destination inside the source is not copied into itself.
  const std::vector<platform::FolderEntry> entries = platform::ListFolder(source);
  Require(platform::CreateFolders(destination));
  for (const platform::FolderEntry& entry : entries) {
    const std::string from = source + "/" + entry.name;
    const std::string to = destination + "/" + entry.name;
    if (!entry.is_folder) {
      // Files already at the destination are replaced, and those without a counterpart in the
      // source are left alone.
      CopyFile(from, to, true);
    } else if (withSubfolders) {
      CopyFolder(from, to);
    }
  }
}

// Makes the destination first, even for a missing source. A failure midway ends the copy but
// leaves what was copied so far, and the caller is not told.
void FileUtil::CopyDir(const std::string& source, const std::string& destination) {
  try {
    Require(platform::CreateFolders(destination));
    if (!platform::FolderExists(source)) throw std::runtime_error(source + " is missing");
    CopyFolder(source, destination);
  } catch (const std::runtime_error&) {
    platform::LogInfo("无法复制!");
  }
}

}  // namespace QuorVia::Core

using QuorVia::Core::FileUtil;

bool FileUtils::WriteFile(std::string_view fileName, std::string_view text) {
  return text_file::WriteWithMark(FileUtil::PersistentPath(fileName), text, LogLevel::kError);
}

std::string FileUtils::ReadFile(std::string_view fileName) {
  const std::string path = FileUtil::PersistentPath(fileName);
  platform::LogInfo("存储路径: " + path);
  // A missing or unreadable file gives the empty text.
  return text_file::Read(path, LogLevel::kError).value_or("");
}

void FileUtils::DeleteFile(std::string_view fileName) {
  text_file::Delete(FileUtil::PersistentPath(fileName), LogLevel::kError);
}
