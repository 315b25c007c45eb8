/*
 * Unpacks and packs zip archives, on the caller's thread or on a worker. Every unzip runs through
 * _UnZip, which logs, and Extract, which does the work; the resulting Status then reaches the
 * callback through Report. The asynchronous calls put their job in shared ownership and go through
 * RunOnWorker, which carries the Status from the worker to the reporting step. The filter of
 * AsyncUnZip is also kept in a global, from which UnZip takes its own, so the order of those calls
 * matters.
 */
#include "sdk/zip_helper.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/log.h"
#include "core/text.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/zip.h"

namespace Q_SDK {
namespace {

using platform::Status;

// Written by AsyncUnZip alone: a job handed straight to AsyncStart uses its own filter and leaves
// this one unchanged.
struct LastFilter {
  std::string text;
};

// Matches anywhere in the entry's path, so "docs.zip/readme.txt" is passed over along with
// "docs.zip" itself.
bool IsClutter(std::string_view name) {
  return text::Contains(name, "__MACOSX") || text::Contains(name, ".DS_Store") || text::Contains(name, ".zip");
}

// Judges the name by its text, without touching the disk. Backslashes are turned first, so that
// "..\x" counts as a climb. Normalising resolves inner steps: "a/../b" becomes "b" and passes,
// while "a/../../b" becomes "../b" and is refused.
bool LeavesItsFolder(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(text::ReplaceAll(name, "\\", "/")).lexically_normal();
  return path.is_absolute() || (!path.empty() && *path.begin() == "..");
}

constexpr size_t kPieceBytes = 2048;

// Stops at the first failure. Files written before that point stay on disk, since nothing is
// rolled back.
Status Extract(const ZipHelper::UnZipJob& job) {
  const std::string& folder = job.m_TargetDirectory;
  const std::string& filter = job._filterFileName;
  if (Status made = platform::CreateFolders(folder); !made) return made;
  std::string error;
  const auto reader = platform::ZipReader::OpenFile(job.m_UnZipFile, &error);
  if (!reader) return Status::Failure(error);
  // Before anything is written: an archive with such an entry is not to be trusted at all.
  const std::vector<std::string>& names = reader->Names();
  if (const auto bad = std::ranges::find_if(names, LeavesItsFolder); bad != names.end()) {
    return Status::Failure("the entry \"" + *bad + "\" leaves the target folder");
  }

  std::set<std::string> written;
  for (const std::string& name : names) {
    if (IsClutter(name) || !text::Contains(name, filter)) continue;
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    // An entry for a folder, such as "a/b/", has "a/b" as its parent path and an empty file name,
    // so it only gets its folder created below.
    const std::string entryFolder = folder + "/" + path.parent_path().string();
    const std::string file = path.filename() == "Android" ? "ZipAndroid" : path.filename().string();
    if (Status made = platform::CreateFolders(entryFolder); !made) return made;
    // An archive may list a name twice; only the first is extracted. Folder entries fail the
    // earlier tests and never enter the set.
    if (!file.empty() && file != "." && written.insert(name).second) {
      if (Status stored = reader->Extract(name, entryFolder + "/" + file, kPieceBytes); !stored) return stored;
    }
    if (!text::Contains(file, filter)) break;
  }
  return {};
}

Status _UnZip(const ZipHelper::UnZipJob& job) {
  ZipHelper::Logs(job.IsMainUnZip ? "==开始主线程解压!" : "==开始异步解压!");
  Status status = Extract(job);
  if (!status) Log::e("==解压错误:" + status.error);
  return status;
}

// Only the names: each file is read as the archive is written. `prefix` is empty or ends in '/'.
void Compress(const std::string& root, const std::string& prefix, std::vector<platform::ZipFileEntry>& entries) {
  for (const platform::FolderEntry& entry : platform::ListFolder(root + "/" + prefix)) {
    const std::string name = prefix + entry.name;
    if (text::Contains(name, ".DS_Store")) continue;
    if (entry.is_folder) {
      // The slash keeps the prefix in the form the next level needs. Names stay relative to
      // `root`, so the packed folder's own name is not in the archive, and a folder without files
      // leaves no entry.
      Compress(root, name + "/", entries);
    } else {
      entries.push_back({name, root + "/" + name});
    }
  }
}

Status _ZipFile(const ZipHelper::ZipJob& job, std::int64_t now) {
  const std::string& folder = job.m_ZipFile;
  if (folder.empty()) return Status::Failure("==要压缩的文件夹不能为空！");
  if (!platform::FolderExists(folder)) return Status::Failure("==要压缩的文件夹不存在！");
  // Trailing slashes are cut first: "out/data//" gives "out/data.zip". Otherwise the archive would
  // be named "out/data//.zip", inside the folder being packed.
  const std::string archive =
      job.m_ZipFilePath.empty() ? folder.substr(0, folder.find_last_not_of('/') + 1) + ".zip" : job.m_ZipFilePath;
  std::vector<platform::ZipFileEntry> entries;
  Compress(folder, "", entries);
  return platform::WriteZipOfFiles(archive, entries, now);
}

void Report(const ZipHelper::UnZipJob& job, const Status& status) {
  engine::Call(job.m_CallBack, static_cast<bool>(status), status.error);
}

void RunOnWorker(std::function<Status()> work, std::function<void(const Status&)> report) {
  // Both steps share this Status. It starts as a failure, so that work which never gets to store
  // its result is reported as failed and not as a success.
  const auto status = std::make_shared<Status>(Status::Failure("the work was cut short"));
  platform::CurrentHost().dispatcher.RunInBackground([status, work = std::move(work)] { *status = work(); },
                                                     [status, report = std::move(report)] { report(*status); });
}

}  // namespace

void ZipHelper::AsyncUnZip(const std::string& archive, const std::string& folder, UnZipCallback callback,
                           const std::string& filter) {
  engine::Global<LastFilter>().text = filter;
  AsyncStart({.m_UnZipFile = archive,
              .m_TargetDirectory = folder,
              .m_CallBack = std::move(callback),
              .IsMainUnZip = false,
              ._filterFileName = filter});
}

void ZipHelper::UnZip(const std::string& archive, const std::string& folder, const UnZipCallback& callback) {
  const UnZipJob job{.m_UnZipFile = archive,
                     .m_TargetDirectory = folder,
                     .m_CallBack = callback,
                     ._filterFileName = engine::Global<LastFilter>().text};
  // The callback has already run by the time UnZip returns.
  Report(job, _UnZip(job));
}

void ZipHelper::AsyncZip(const std::string& folder, const std::string& archive, ZipCallback callback) {
  AsyncZipStart({.m_ZipFile = folder, .m_ZipFilePath = archive, .m_ZipCallBack = std::move(callback)});
}

void ZipHelper::AsyncStart(UnZipJob job) {
  // Both steps hold the same constant job, so its paths and callback live until the later of the
  // two is done with them.
  const auto shared = std::make_shared<const UnZipJob>(std::move(job));
  RunOnWorker([shared] { return _UnZip(*shared); }, [shared](const Status& status) { Report(*shared, status); });
}

void ZipHelper::AsyncZipStart(ZipJob job) {
  const auto shared = std::make_shared<const ZipJob>(std::move(job));
  RunOnWorker(
      [shared, now = platform::CurrentHost().clock.UnixSeconds()] {
        Logs("==开始异步压缩!");
        Status status = _ZipFile(*shared, now);
        if (!status) Logs(status.error);
        return status;
      },
      [shared](const Status& status) { engine::Call(shared->m_ZipCallBack, static_cast<bool>(status)); });
}

void ZipHelper::Logs(std::string_view message) { Log::w("ZipHelper", message); }

}  // namespace Q_SDK
