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

struct LastFilter {
  std::string text;
};

bool IsClutter(std::string_view name) {
  return text::Contains(name, "__MACOSX") || text::Contains(name, ".DS_Store") || text::Contains(name, ".zip");
}

bool LeavesItsFolder(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(text::ReplaceAll(name, "\\", "/")).lexically_normal();
  return path.is_absolute() || (!path.empty() && *path.begin() == "..");
}

Status Extract(const std::string& archive, const std::string& folder, const std::string& filter) {
  if (Status made = platform::CreateFolders(folder); !made) return made;
  std::string error;
  const auto reader = platform::ZipReader::OpenFile(archive, &error);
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
    const std::string entryFolder = folder + "/" + path.parent_path().string();
    const std::string file = path.filename() == "Android" ? "ZipAndroid" : path.filename().string();
    if (Status made = platform::CreateFolders(entryFolder); !made) return made;
    if (!file.empty() && file != "." && written.insert(name).second) {
      const std::optional<std::string> bytes = reader->Read(name, &error);
      if (!bytes) return Status::Failure(error);
      if (Status stored = platform::ReplaceFile(entryFolder + "/" + file, *bytes); !stored) return stored;
    }
    if (!text::Contains(file, filter)) break;
  }
  return {};
}

Status _UnZip(const std::string& archive, const std::string& folder, const std::string& filter) {
  Status status = Extract(archive, folder, filter);
  if (!status) Log::e("==解压错误:" + status.error);
  return status;
}

// `prefix` is empty or ends in '/'.
Status Compress(const std::string& root, const std::string& prefix, std::vector<platform::ZipEntry>& entries) {
  for (const platform::FolderEntry& entry : platform::ListFolder(root + "/" + prefix)) {
    const std::string name = prefix + entry.name;
    if (text::Contains(name, ".DS_Store")) continue;
    if (entry.is_folder) {
      if (Status inner = Compress(root, name + "/", entries); !inner) return inner;
      continue;
    }
    std::string error;
    std::optional<std::string> bytes = platform::ReadFile(root + "/" + name, &error);
    if (!bytes) return Status::Failure(error);
    entries.push_back({name, std::move(*bytes)});
  }
  return {};
}

Status _ZipFile(const std::string& folder, std::string archive, std::int64_t now) {
  if (folder.empty()) return Status::Failure("==要压缩的文件夹不能为空！");
  if (!platform::FolderExists(folder)) return Status::Failure("==要压缩的文件夹不存在！");
  if (archive.empty()) archive = folder.substr(0, folder.find_last_not_of('/') + 1) + ".zip";
  std::vector<platform::ZipEntry> entries;
  const Status read = Compress(folder, "", entries);
  return read ? platform::WriteZip(archive, entries, now) : read;
}

// Each operation carries its own paths and callback, so that two of a kind cannot be mixed up.
void RunOnWorker(std::function<Status()> work, std::function<void(const Status&)> report) {
  const auto status = std::make_shared<Status>(Status::Failure("the work was cut short"));
  platform::CurrentHost().dispatcher.RunInBackground([status, work = std::move(work)] { *status = work(); },
                                                     [status, report = std::move(report)] { report(*status); });
}

}  // namespace

void ZipHelper::AsyncUnZip(const std::string& archive, const std::string& folder, UnZipCallback callback,
                           const std::string& filter) {
  engine::Global<LastFilter>().text = filter;
  RunOnWorker(
      [=] {
        Logs("==开始异步解压!");
        return _UnZip(archive, folder, filter);
      },
      [callback](const Status& status) { engine::Call(callback, static_cast<bool>(status), status.error); });
}

void ZipHelper::UnZip(const std::string& archive, const std::string& folder, const UnZipCallback& callback) {
  Logs("==开始主线程解压!");
  const Status status = _UnZip(archive, folder, engine::Global<LastFilter>().text);
  engine::Call(callback, static_cast<bool>(status), status.error);
}

void ZipHelper::AsyncZip(const std::string& folder, const std::string& archive, std::function<void(bool)> callback) {
  RunOnWorker(
      [=, now = platform::CurrentHost().clock.UnixSeconds()] {
        Logs("==开始异步压缩!");
        Status status = _ZipFile(folder, archive, now);
        if (!status) Logs(status.error);
        return status;
      },
      [callback](const Status& status) { engine::Call(callback, static_cast<bool>(status)); });
}

void ZipHelper::Logs(std::string_view message) { Log::w("ZipHelper", message); }

}  // namespace Q_SDK
