/*
 * Loads asset bundles by name and keeps the loaded ones as components on scene objects.
 * LoadABAsync puts a new request in the waiting list, StartNextRequest moves it to the reading
 * list once a slot is free, and AssetRequestDone frees the slot, registers the bundle and runs the
 * callers' callbacks. _AssetRequests covers a request through both lists, while _ABLoaded holds
 * what has arrived and serves LoadAsset. Init picks the slot count from the request type, so the
 * type must be set before it.
 */
#include "core/assets/asset_loader.h"

#include <fmt/format.h>

#include "core/assets/asset_config.h"
#include "core/assets/asset_request.h"
#include "core/vrell_singleton.h"
#include "platform/log.h"

namespace QuorVia::Asset {
namespace {

using Kind = AssetConfig::AssetRequestEnum;
constexpr size_t kFileSlots = 200;

struct Group {
  engine::Ref<engine::Node> node;
};

AssetRequestBase* AllocateRequest() {
  switch (AssetConfig::Get().requestType) {
    case Kind::Builtin:
      return AssetRequestBase::alloc<AssetRequest_Builtin>();
    case Kind::Remote:
      return AssetRequestBase::alloc<AssetRequest_AppRemote>();
    case Kind::Webgl:
    case Kind::Webgl_douyin:
    case Kind::Webgl_weixin:
      return AssetRequestBase::alloc<AssetRequest_WebGL>();
  }
  return nullptr;
}

}  // namespace

engine::Node* ABObject::abGroup() {
  engine::Ref<engine::Node>& group = engine::Global<Group>().node;
  if (!group) group = Core::VrellSingletonCreator::FindSceneObject("[ABGroup]", true);
  return group;
}

ABObject* ABObject::Create(const std::string& abName, BundlePtr bundle) {
  auto* object = engine::Node::Create(abName, abGroup())->Add<ABObject>();
  object->abName = abName;
  object->bundle = std::move(bundle);
  return object;
}

void ABObject::Unload(bool unloadAllLoadedObjects) {
  // The component's own share of the bundle goes first, so that it does not count as a use when
  // unused assets are unloaded.
  bundle = nullptr;
  if (unloadAllLoadedObjects) engine::UnloadUnusedAssets();
  engine::Destroy(node());
}

void AssetMobile::Init() {
  if (AssetConfig::Get().requestType == Kind::Builtin) maxReqCount = kFileSlots;
}

AssetRequestBase* AssetMobile::GetAssetRequest(const std::string& abName, bool isShowLoad, engine::Action onComplete,
                                               engine::Action onFiald) {
  AssetRequestBase* request = AllocateRequest();
  if (!request) return nullptr;
  request->Create(abName, isShowLoad, std::move(onComplete), std::move(onFiald));
  // The lambda holds the plain loader pointer, so the loader has to outlive its requests.
  request->OnDone = [this](AssetRequestBase& done) { AssetRequestDone(done); };
  return request;
}

void AssetMobile::LoadABAsync(const std::string& abName, bool isShowLoad, engine::Action onComplete,
                              engine::Action onFiald) {
  // A loaded bundle calls back before this function returns; with a fresh request, success comes
  // on a later frame.
  if (HasAb(abName)) return engine::Call(onComplete);
  if (const auto* running = _AssetRequests.Find(abName)) {
    (*running)->Join(std::move(onComplete), std::move(onFiald));
    return platform::LogInfo("==" + abName + " 正在加载中...");
  }
  // The callbacks are copied, not moved, because onFiald is still needed when there is no request
  // of the configured kind.
  AssetRequestBase* request = GetAssetRequest(abName, isShowLoad, onComplete, onFiald);
  if (!request) return engine::Call(onFiald);
  _AssetRequests[abName] = request;
  assetReqList.emplace_back(request);
  StartNextRequest();
}

void AssetMobile::StartNextRequest() {
  // One start per call is enough, since a call follows each added request and each freed slot.
  // With 3 slots a fourth load waits until one of the first three ends.
  if (assetReqList.empty() || abReqQueue.size() >= maxReqCount) return;
  const engine::Ref<AssetRequestBase> request = assetReqList.front();
  assetReqList.pop_front();
  abReqQueue.push_back(request);
  request->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request) {
  // The slot and the name are given up before the callbacks run, so a callback that loads the same
  // bundle again after a failure gets a new request instead of joining the ended one.
  std::erase_if(abReqQueue, [&request](const engine::Ref<AssetRequestBase>& reading) { return reading == &request; });
  _AssetRequests.erase(request.abName);
  StartNextRequest();
  if (!request.assetBundle()) {
    platform::LogError("==AssetBundle [" + request.abName + "] 未能加载成功!");
    return request.OnFiald();
  }
  // Registered before the callbacks, which can then take assets from it.
  RegisterAB(request.abName, request.assetBundle());
  request.OnComplete();
  AssetConfig::Log(fmt::format("AssetBundle:[{}] 加载成功 耗时:{}ms", request.abName, request.useTime));
}

// assetName serves only the check and the messages; take decides what is fetched.
std::shared_ptr<const void> AssetMobile::LoadAsset(const std::string& abName, std::string_view assetName,
                                                   const Take& take) {
  if (assetName.empty()) {
    platform::LogError("==加载的资源名称为[空]");
    return nullptr;
  }
  try {
    const BundlePtr named = GetAssetBundle(abName);
    if (HasAb(abName) && !named) {
      platform::LogError("==AB[" + abName + "]未加载");
      return nullptr;
    }
    std::shared_ptr<const void> asset = named ? take(*named) : nullptr;
    // A wrong or unloaded bundle name can still find its asset, in the first loaded bundle that
    // has it. An asset found nowhere gives null with no message if the named bundle is loaded.
    if (!asset) asset = TakeFromAnyBundle(take);
    if (!asset && !named) platform::LogError("==AB 资源[" + abName + "]还未加载!");
    return asset;
  } catch (const std::exception& error) {
    platform::LogError(
        fmt::format("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", abName, assetName, error.what()));
    return nullptr;
  }
}

std::shared_ptr<const void> AssetMobile::TakeFromAnyBundle(const Take& take) const {
  for (const auto& [name, object] : _ABLoaded) {
    if (auto asset = object && object->bundle ? take(*object->bundle) : nullptr) return asset;
  }
  return nullptr;
}

void AssetMobile::Unload(const std::string& abName, bool unloadAllLoadedObjects) {
  const auto* object = _ABLoaded.Find(abName);
  if (object && *object) (*object)->Unload(unloadAllLoadedObjects);
  _ABLoaded.erase(abName);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
  std::vector<std::string> names;
  for (const auto& [name, request] : _AssetRequests) names.push_back(name);
  return names;
}

void AssetMobile::RegisterAB(const std::string& abName, BundlePtr bundle) {
  engine::Ref<ABObject>& entry = _ABLoaded[abName];
  if (entry) entry->Unload(false);
  entry = ABObject::Create(abName, std::move(bundle));
}

BundlePtr AssetMobile::GetAssetBundle(const std::string& abName) const {
  const auto* object = _ABLoaded.Find(abName);
  return object && *object ? (*object)->bundle : nullptr;
}

}  // namespace QuorVia::Asset
