/*
 * Reads one bundle per request, from disk or by download, and reports the end through OnDone.
 * Create fills in the names and the MD5, then LoadAB picks the source and starts the IWait
 * routine, which polls Waiting each frame and lets TakeBundle fetch the result. In a download
 * TakeBundle may start another try instead, and the routine then stops without a report. Whoever
 * gets OnDone calls OnComplete or OnFiald, and Finish destroys the node and runs that one list of
 * callbacks.
 */
#include "core/assets/asset_request.h"

#include <random>

#include "core/aes.h"
#include "core/assets/asset.h"
#include "core/build_setting.h"
#include "core/storage/file_util.h"
#include "platform/host.h"
#include "platform/log.h"

namespace QuorVia::Asset {
namespace {

constexpr double kDownloadTimeout = 30;
constexpr const char* kPackName = "pack";
constexpr int kFirstName = 10'000;
constexpr int kLastName = 99'999'998;

struct AssetPack {
  std::string folder;
};

// Names of requests that are not yet named after their bundle. Apart from the game's own chance, which they must
// not use up.
struct RequestNames {
  std::minstd_rand random;
  std::uniform_int_distribution<int> names{kFirstName, kLastName};
};

}  // namespace

std::shared_ptr<const BundleRead> BundleRead::Start(std::string path) {
  const auto read = std::make_shared<BundleRead>();
  // The callback shares ownership of the read, so the result has a place to go even if the request
  // is destroyed meanwhile.
  engine::Bundle::OpenAsync(std::move(path), [read](BundlePtr bundle) {
    read->bundle = std::move(bundle);
    read->done = true;
  });
  return read;
}

engine::Node* AssetRequestBase::MakeNode() {
  RequestNames& names = engine::Global<RequestNames>();
  return engine::Node::Create(std::to_string(names.names(names.random)),
                              Core::VrellSingletonCreator::FindSceneObject("[AssetRequest]", true));
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete,
                              engine::Action fiald) {
  node()->name = abName = sbName;
  isShowLoad = isShowLoadUI;
  Join(std::move(complete), std::move(fiald));
  const AssetConfig::ABConfig& row = AssetConfig::GetAbConfig(sbName);
  realName = row.RealName;
  if (!row.Md5.empty()) md5 = row.Md5;
}

void AssetRequestBase::Join(engine::Action complete, engine::Action fiald) {
  if (complete) onComplete.push_back(std::move(complete));
  if (fiald) onFiald.push_back(std::move(fiald));
}

void AssetRequestBase::SetUseTime() { useTime = AssetUtility::NowTime() - startTime; }

void AssetRequestBase::Log(std::string_view message) { AssetConfig::Log(message); }

void AssetRequestBase::StartCor() {
  // Start may run while the request still waits for a slot; startTime is 0 then, and no wait
  // begins until LoadAB has set it.
  if (startTime <= 0) return;
  wait_.Stop();
  wait_ = StartRoutine(IWait());
}

engine::Routine AssetRequestBase::IWait() {
  while (Waiting()) co_await engine::Frames{1};
  if (!TakeBundle()) co_return;
  SetUseTime();
  engine::Call(OnDone, *this);
}

bool AssetRequestBase::TakeBundle() {
  _assetBundle = abRequest ? abRequest->bundle : nullptr;
  return true;
}

// By value: the callbacks are moved out of the members first, since one may start a new request on this node.
void AssetRequestBase::Finish(std::vector<engine::Action> callbacks) {  // NOLINT(performance-unnecessary-value-param)
  Destroy();
  engine::Shielded([this] { engine::Call(Asset::OnHideResLoad(), isShowLoad); });
  for (const engine::Action& callback : callbacks) engine::Shielded(callback);
}

std::string& AssetRequest_Builtin::playAssetPackRequest() { return engine::Global<AssetPack>().folder; }

engine::Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
  if (Core::BuildSetting::IsAppBundle()) {
    const std::string folder = engine::DataFolder() + "/" + kPackName;
    if (platform::FolderExists(folder)) {
      platform::LogWarning("====Pack 资源加载成功");
      playAssetPackRequest() = folder;
    } else {
      platform::LogError("==Couldn't load google bundle " + std::string(kPackName) + " : PackUnavailable");
    }
  }
  co_await engine::Frames{1};
}

void AssetRequest_Builtin::LoadAB() {
  Log("AssetRequest_Builtin->开始加载AB:" + realName);
  const std::string& pack = playAssetPackRequest();
  if (!Core::BuildSetting::IsAppBundle()) {
    LoadLocalAb(AssetUtility::GetAbPath(realName));
  } else if (!pack.empty()) {
    LoadLocalAb(pack + "/" + realName);
  }
  // In an app-bundle build with no pack folder set, nothing was read. Setting the start time here
  // lets StartCor run, and the request ends on a later frame with no bundle.
  EndEvenWithoutARead();
  StartCor();
}

bool AssetRequest_Builtin::isDone() {
  // A read that finished without a bundle counts as not done here; the routine relies on Waiting,
  // not on this.
  if (!abRequest || !abRequest->done || !abRequest->bundle) return false;
  if (useTime == 0) SetUseTime();
  return true;
}

void AssetDownload::Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete,
                           engine::Action fiald) {
  AssetRequestBase::Create(sbName, isShowLoadUI, std::move(complete), std::move(fiald));
  // Runs after the base has set realName, which the URL is built from.
  CreateWebReuest();
}

std::string AssetDownload::ServerUrl() const {
  const std::string& server = AssetConfig::Get().cdnUrl_AppRemote;
  // "base" and "base/" as the server both give "base/StreamingAssets/Linux/ui" for the file "ui".
  return server + (server.ends_with('/') ? "" : "/") + "StreamingAssets/" + AssetUtility::GetPlatformName() + "/" +
         realName;
}

void AssetDownload::SendWebRequest() {
  if (!webRequest) {
    sent_ = nullptr;
    return BeginRead();
  }
  sent_ = platform::CurrentHost().http.Send(*webRequest);
  state = 0;
  // Each try sets the start time anew, so useTime covers just the last one.
  BeginRead();
  engine::Call(Asset::OnShowResLoad(), isShowLoad);
}

bool AssetDownload::isDone() { return abRequest ? abRequest->done : sent_ && sent_->done; }

// A download that is no bundle is as useless as one that failed.
bool AssetDownload::isError() const {
  if (abRequest) return false;
  // Until TakeBundle has tried to open the body, a finished download counts as an error too, since
  // _assetBundle is still null.
  return !sent_ || sent_->response.Failed() || (sent_->done && !_assetBundle);
}

bool AssetDownload::Waiting() const { return AssetRequestBase::Waiting() || (sent_ && !sent_->done); }

bool AssetDownload::TakeBundle() {
  // A disk read is not retried; a missing or broken file ends the request.
  if (abRequest || !sent_) return AssetRequestBase::TakeBundle();
  if (!sent_->response.Failed()) {
    // Opened before it is kept: rubbish in the cache would be taken for the bundle from then on.
    _assetBundle = engine::Bundle::FromBytes(abName, sent_->response.body);
    if (_assetBundle) KeepDownload(sent_->response.body);
  }
  if (!isError() || !isCanReLoad || !webRequest || reLoadCount <= 0) return true;
  state = -1;
  ReLoad();
  return false;
}

void AssetDownload::ReLoad() {
  if (!webRequest || reLoadCount <= 0) return;
  // With a count of 3, failures leave 2, 1 and 0, and the flag turns false at the third, so up to
  // 4 downloads are sent. A count of 1 gives up to 2.
  isCanReLoad = reLoadCount-- >= 2;
  CreateWebReuest();
  SendWebRequest();
  StartCor();
}

std::string AssetRequest_AppRemote::CachePath(const std::string& name) {
  return Core::FileUtil::PersistentPath("abRes/" + name);
}

void AssetRequest_AppRemote::CreateWebReuest() {
  webRequest = platform::HttpRequest{.url = ServerUrl(), .timeout_seconds = kDownloadTimeout};
}

void AssetRequest_AppRemote::LoadAB() {
  // With no MD5 in the table, a cached or packaged file will do as it is. Otherwise the MD5
  // recorded at the last saved download has to match.
  const bool current = md5.empty() || md5 == platform::CurrentHost().preferences.GetString(Md5Preference(abName));
  const std::string cached = CachePath(abName);
  const std::string packaged = AssetUtility::GetAbPath(abName);
  if (current && platform::FileExists(cached)) {
    webRequest.reset();
    Log("AssetRequest_AppRemote->开始加载缓存AB:" + realName);
    LoadLocalAb(cached);
  } else if (current && platform::FileExists(packaged)) {
    Log("AssetRequest_AppRemote->开始加载内部AB:" + realName);
    LoadLocalAb(packaged);
  } else if (webRequest && state == -1) {
    Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
    SendWebRequest();
  }
  EndEvenWithoutARead();
  StartCor();
}

void AssetRequest_AppRemote::KeepDownload(const std::string& bytes) {
  const std::string cached = CachePath(abName);
  // The MD5 is recorded only once the file is written. In the other order a failed write would
  // leave an old file passing as current.
  if (!Core::FileUtil::WriteFileToByte(cached, bytes)) return;
  platform::LogInfo("资源保存成功!" + cached);
  platform::CurrentHost().preferences.SetString(Md5Preference(abName), md5);
}

std::string AssetRequest_WebGL::CacheFile() const {
  // A new MD5 leads to a new file name, so an old copy is not taken for the new bundle. Without an
  // MD5 the real name is the key, and a cached file stays in use as long as it exists.
  return Core::FileUtil::PersistentPath("abCache/" + AES::GetMD5HashFromString(md5.empty() ? realName : md5));
}

void AssetRequest_WebGL::CreateWebReuest() {
  const AssetConfig& config = AssetConfig::Get();
  // Runs again before a retry, so both are cleared first; afterwards just one of them is set.
  localFile_.clear();
  webRequest.reset();
  if (config.requestType == AssetConfig::AssetRequestEnum::Webgl_weixin) {
    localFile_ = AssetUtility::GetAbPath(realName);
  } else if (config.cdnUrl_AppRemote.empty()) {
    localFile_ = engine::DataFolder() + "/WebGL/" + realName;
  } else if (platform::FileExists(CacheFile())) {
    localFile_ = CacheFile();
  } else {
    webRequest = platform::HttpRequest{.url = ServerUrl(), .timeout_seconds = kDownloadTimeout};
  }
}

void AssetRequest_WebGL::LoadAB() {
  if (state == -1) {
    Log("AssetRequest_WebGL->开始加载AB->:" + abName);
    if (!localFile_.empty()) {
      engine::Call(Asset::OnShowResLoad(), isShowLoad);
      LoadLocalAb(localFile_);
    } else if (webRequest) {
      SendWebRequest();
    }
  }
  EndEvenWithoutARead();
  StartCor();
}

void AssetRequest_WebGL::KeepDownload(const std::string& bytes) { Core::FileUtil::WriteFileToByte(CacheFile(), bytes); }

}  // namespace QuorVia::Asset
