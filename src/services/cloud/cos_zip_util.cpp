/*
 * Packs saves or crash logs into an archive, and restores saves from a downloaded one. Packing
 * gathers the files in a work folder, zips them, checks the size and unpacks the result as a test
 * before reporting success. Restoring unpacks into a temporary folder and moves the contents in
 * through a FileTransaction, which can undo its steps. The working folders have fixed names, so
 * runs that use the same one must not overlap.
 */
#include "services/cloud/cos_zip_util.h"

#include <stdexcept>

#include "core/log.h"
#include "core/storage/file_util.h"
#include "platform/files.h"
#include "sdk/zip_helper.h"
#include "services/cloud/cos_mgr.h"
#include "services/cloud/cos_token.h"

using Q_SDK::ZipHelper;
using QuorVia::Core::FileUtil;

namespace {

// Turns a failed status into an exception, so the first failure leaves nested loops and ends in
// the one handler of Restore or Gather.
void Require(const platform::Status& status) {
  if (!status) throw std::runtime_error(status.error);
}

// Changes to files that can be taken back: what is removed or overwritten is only moved aside.
class FileTransaction {
 public:
  // Picks the first unused number: with "replaced0" and "replaced1" present it takes "replaced2".
  // The folder itself is not created until something is moved aside.
  FileTransaction() {
    // One that is still there holds saves that a killed or failed restore could not put back.
    for (int number = 0; aside_.empty() || platform::FolderExists(aside_); ++number) {
      aside_ = CosConst::path() + "/replaced" + std::to_string(number);
    }
  }

  void Empty(const std::string& folder, bool withSubfolders) {
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
      if (withSubfolders || !entry.is_folder) MoveAside(folder + "/" + entry.name);
    }
  }

  void Copy(const std::string& source, const std::string& destination) {
    if (!platform::FolderExists(destination)) {
      Require(platform::CreateFolders(destination));
      // Recorded before the contents, so that undoing in reverse removes the folder last.
      steps_.push_back({destination, ""});
    }
    for (const platform::FolderEntry& entry : platform::ListFolder(source)) {
      const std::string from = source + "/" + entry.name;
      const std::string to = destination + "/" + entry.name;
      // The moved-aside files lie under this folder, so an archive must not write into it.
      if (to == CosConst::path()) continue;
      if (entry.is_folder) {
        Copy(from, to);
        continue;
      }
      if (platform::FolderExists(to)) throw std::runtime_error(to + " is a folder");
      if (platform::FileExists(to)) MoveAside(to);
      // Recorded before the copy, so that a half-written file is removed on rollback. The older
      // file was recorded earlier and therefore comes back after that removal.
      steps_.push_back({to, ""});
      Require(platform::CopyFile(from, to));
    }
  }

  void Commit() const { platform::RemovePath(aside_); }

  // Works from the newest step to the oldest and goes on past a step that fails. The folder of old
  // files is deleted only when each step has succeeded.
  void RollBack() const {
    bool whole = true;
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      if (!(step->kept.empty() ? platform::RemovePath(step->path) : platform::MovePath(step->kept, step->path))) {
        whole = false;
      }
    }
    if (whole) return Commit();
    Log::e("Some saves could not be put back. They are kept in " + aside_);
  }

 private:
  struct Step {
    std::string path;
    std::string kept;  // empty when `path` was created
  };

  // The path must lie under PersistentDataPath, whose length is cut off its front. The step number
  // keeps names apart when one path is moved twice: as the fourth step, "/db/x" below the saves
  // goes to "3/db/x" in the aside folder.
  void MoveAside(const std::string& path) {
    const std::string kept =
        aside_ + "/" + std::to_string(steps_.size()) + path.substr(FileUtil::PersistentDataPath().size());
    Require(platform::CreateFolders(kept.substr(0, kept.rfind('/'))));
    Require(platform::MovePath(path, kept));
    // Recorded only after the move, since before it there is nothing to bring back.
    steps_.push_back({path, kept});
  }

  std::string aside_;
  std::vector<Step> steps_;
};

bool Restore(const std::string& unpacked) {
  const std::string& saves = FileUtil::PersistentDataPath();
  FileTransaction files;
  try {
    for (const char* name : {"/data", "/db"}) {
      // An archive without this folder does not cause its counterpart in the saves to be emptied.
      if (!platform::FolderExists(unpacked + name)) continue;
      files.Empty(saves + "/quorvia" + name, true);
      files.Copy(unpacked + name, saves + "/quorvia" + name);
    }
    // Subfolders stay, or this would move aside the "quorvia" folder that was just restored.
    files.Empty(saves, false);
    files.Empty(saves + "/Backup", true);
    files.Copy(unpacked, saves);
  } catch (const std::runtime_error& error) {
    Log::w("CosZipUtil", error.what());
    files.RollBack();
    return false;
  }
  files.Commit();
  FileUtil::DeleteDirectory(unpacked, true);
  return true;
}

// The work folder is removed first so that leftovers of an earlier run do not get into the
// archive.
bool Gather(const std::string& source, const std::string& work) {
  const std::string& saves = FileUtil::PersistentDataPath();
  try {
    Require(platform::RemovePath(work));
    FileUtil::CopyFolder(source, work, source != saves && source != saves + "/");
    FileUtil::CopyFolder(saves, work, false);
    return true;
  } catch (const std::runtime_error& error) {
    Log::w("CosZipUtil", error.what());
    return false;
  }
}

}  // namespace

void CosZipUtil::ZipData(Callback onUnZipCallBack, bool isLog) {
  const std::optional<CosArgsConfig>& config = CosMgr::Instance().cosArgsConfig;
  if (!config) return;
  const std::string staging = isLog ? CosConst::putlogPath() : CosConst::putdataPath();
  const std::string work = staging + "/waitzipfolder";
  const std::string archive = staging + "/" + (isLog ? CosConst::putlogFileName : CosConst::putdataFileName);
  // Both a failed gathering and the end of zipping come here, so the work folder is deleted either
  // way. An archive of exactly 1,024,000 bytes still passes; one byte more fails.
  const auto packed = [=](bool ok) {
    Logs(ok ? "== 压缩成功" : "== 压缩失败");
    FileUtil::DeleteDirectory(work, true);
    if (!ok || platform::FileSize(archive) > kLargestArchive) return engine::Call(onUnZipCallBack, false);
    TestZipFile(archive, onUnZipCallBack);
  };
  if (!Gather(isLog ? FileUtil::PersistentPath("quorvia/CrashLog") : config->dataPath, work)) return packed(false);
  ZipHelper::AsyncZip(work, archive, packed);
}

// Proves only that the archive can be unpacked; the contents are not compared with the originals.
// The test folder is deleted before the callback, after a failure too.
void CosZipUtil::TestZipFile(const std::string& zipPath, Callback CallBack) {
  Logs("== 开始测试解压");
  const std::string folder = CosConst::path() + "/testzip";
  ZipHelper::AsyncUnZip(zipPath, folder, [=](bool ok, const std::string&) {
    if (ok) Logs("==测试解压完成!:" + zipPath);
    FileUtil::DeleteDirectory(folder, true);
    engine::Call(CallBack, ok);
  });
}

void CosZipUtil::UnZipData(Callback onUnZipCallBack, bool moveData) {
  const std::string archive = CosConst::downlocalDir() + "/" + CosConst::localFileName;
  const std::string folder = CosConst::downlocalDir() + "/temp";
  const auto unpacked = [=](bool ok, const std::string& message) {
    if (!ok) {
      CosAnalytics::CosExc("UnZipData", message);
      return engine::Call(onUnZipCallBack, false);
    }
    Logs("==解压完成!:" + archive);
    // Without moveData the unpacked files stay in the temporary folder and the saves are not
    // touched.
    engine::Call(onUnZipCallBack, !moveData || Restore(folder));
  };
  // What an earlier archive left there must not get into the saves.
  if (const platform::Status emptied = platform::RemovePath(folder); !emptied) return unpacked(false, emptied.error);
  ZipHelper::AsyncUnZip(archive, folder, unpacked);
}

void CosZipUtil::Logs(const std::string& message) { Log::i("==[CosZipUtil]:" + message); }
