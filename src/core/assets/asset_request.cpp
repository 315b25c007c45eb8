#include "core/assets/asset_request.h"

#include <optional>

#include "core/aes.h"
#include "core/assets/asset.h"
#include "core/assets/asset_config.h"
#include "core/build_setting.h"
#include "core/http_client.h"
#include "core/storage/file_util.h"
#include "platform/host.h"
#include "platform/log.h"

namespace QuorVia::Asset {
namespace {

constexpr double kDownloadTimeout = 30;
constexpr const char* kPackName = "pack";

struct AssetPack {
  std::string folder;  // empty until it has been retrieved
};

}  // namespace

engine::Node* AssetRequestBase::MakeNode() {
  return engine::Node::Create("", Core::VrellSingletonCreator::FindSceneObject("[AssetRequest]", true));
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete,
                              engine::Action fiald) {
  node()->name = abName = sbName;
  isShowLoad = isShowLoadUI;
  Join(std::move(complete), std::move(fiald));
  const AssetConfig::ABConfig& row = AssetConfig::GetAbConfig(sbName);
  realName = row.RealName;
  md5 = row.Md5;
}

void AssetRequestBase::Join(engine::Action complete, engine::Action fiald) {
  if (complete) onComplete.push_back(std::move(complete));
  if (fiald) onFiald.push_back(std::move(fiald));
}

void AssetRequestBase::LoadAB() { StartRoutine(IWait()); }

engine::Routine AssetRequestBase::IWait() {
  const double startTime = AssetUtility::NowTime();
  const std::int64_t startFrame = engine::FrameCount();
  co_await Fetch();
  if (engine::FrameCount() == startFrame) co_await engine::Frames{1};
  done_ = true;
  useTime = AssetUtility::NowTime() - startTime;
  engine::Call(OnDone, *this);
}

engine::Routine AssetRequestBase::LoadLocalAb(std::string path) {
  const auto read = std::make_shared<std::optional<BundlePtr>>();
  engine::Bundle::OpenAsync(std::move(path), [read](BundlePtr bundle) { *read = std::move(bundle); });
  while (!read->has_value()) co_await engine::Frames{1};
  _assetBundle = **read;
}

// By value: the callbacks are moved out of the members first, since one may start a new request on this node.
void AssetRequestBase::Finish(std::vector<engine::Action> callbacks) {  // NOLINT(performance-unnecessary-value-param)
  engine::Destroy(node());
  engine::Shielded([this] { engine::Call(Asset::OnHideResLoad(), isShowLoad); });
  for (const engine::Action& callback : callbacks) engine::Shielded(callback);
}

engine::Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
  if (Core::BuildSetting::IsAppBundle()) {
    const std::string folder = engine::DataFolder() + "/" + kPackName;
    if (platform::FolderExists(folder)) {
      platform::LogWarning("====Pack 资源加载成功");
      engine::Global<AssetPack>().folder = folder;
    } else {
      platform::LogError("==Couldn't load google bundle " + std::string(kPackName) + " : PackUnavailable");
    }
  }
  co_await engine::Frames{1};
}

engine::Routine AssetRequest_Builtin::Fetch() {
  AssetConfig::Log("AssetRequest_Builtin->开始加载AB:" + realName);
  const std::string pack = engine::Global<AssetPack>().folder;
  if (!Core::BuildSetting::IsAppBundle()) {
    co_await LoadLocalAb(AssetUtility::GetAbPath(realName));
  } else if (!pack.empty()) {
    co_await LoadLocalAb(pack + "/" + realName);
  }
}

std::string AssetDownload::ServerUrl() const {
  const std::string& server = AssetConfig::Get().cdnUrl_AppRemote;
  return server + (server.ends_with('/') ? "" : "/") + "StreamingAssets/" + AssetUtility::GetPlatformName() + "/" +
         realName;
}

engine::Routine AssetDownload::Download(std::string url, std::string cachePath, engine::Action cached) {
  do {
    const auto call = platform::CurrentHost().http.Send({.url = url, .timeout_seconds = kDownloadTimeout});
    engine::Call(Asset::OnShowResLoad(), isShowLoad);
    co_await Core::WaitFor(call);
    if (call->response.Failed()) continue;
    // Opened before it is kept: rubbish in the cache would be taken for the bundle from then on.
    _assetBundle = engine::Bundle::FromBytes(abName, call->response.body);
    if (_assetBundle && Core::FileUtil::WriteFileToByte(cachePath, call->response.body)) engine::Call(cached);
  } while (!_assetBundle && reLoadCount-- > 0);
}

std::string AssetRequest_AppRemote::CachePath(const std::string& name) {
  return Core::FileUtil::PersistentPath("abRes/" + name);
}

engine::Routine AssetRequest_AppRemote::Fetch() {
  const bool current = md5.empty() || md5 == platform::CurrentHost().preferences.GetString(Md5Preference(abName));
  const std::string cached = CachePath(abName);
  const std::string packaged = AssetUtility::GetAbPath(abName);
  if (current && platform::FileExists(cached)) {
    AssetConfig::Log("AssetRequest_AppRemote->开始加载缓存AB:" + realName);
    return LoadLocalAb(cached);
  }
  if (current && platform::FileExists(packaged)) {
    AssetConfig::Log("AssetRequest_AppRemote->开始加载内部AB:" + realName);
    return LoadLocalAb(packaged);
  }
  AssetConfig::Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
  return Download(ServerUrl(), cached, [this, cached] {
    platform::LogInfo("资源保存成功!" + cached);
    platform::CurrentHost().preferences.SetString(Md5Preference(abName), md5);
  });
}

engine::Routine AssetRequest_WebGL::Fetch() {
  AssetConfig::Log("AssetRequest_WebGL->开始加载AB->:" + abName);
  const AssetConfig& config = AssetConfig::Get();
  std::string path;
  if (config.requestType == AssetConfig::AssetRequestEnum::Webgl_weixin) {
    path = AssetUtility::GetAbPath(realName);
  } else if (config.cdnUrl_AppRemote.empty()) {
    path = engine::DataFolder() + "/WebGL/" + realName;
  } else {
    path = Core::FileUtil::PersistentPath("abCache/" + AES::GetMD5HashFromString(md5.empty() ? realName : md5));
    if (!platform::FileExists(path)) return Download(ServerUrl(), path, {});
  }
  engine::Call(Asset::OnShowResLoad(), isShowLoad);
  return LoadLocalAb(path);
}

}  // namespace QuorVia::Asset
