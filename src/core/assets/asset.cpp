/*
 * Passes bundle and asset requests to the one loader held in Module, which lasts for the run in an
 * engine::Global. Bundle names are lowered on the way, and Loader() is null until Init has made
 * the loader. Single bundles, lists, typed loads and waiting routines all end in the same
 * LoadABAsync; they differ in what their callbacks do when a bundle arrives or fails.
 */
#include "core/assets/asset.h"

#include <fmt/format.h>

#include "core/assets/asset_config.h"
#include "core/assets/asset_request.h"
#include "core/storage/file_util.h"
#include "core/text.h"
#include "engine/scene/template.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/log.h"

namespace QuorVia::Asset {
namespace {

constexpr std::string_view kTransparentSprite = "QuorViaMask_a";
// As many connections to one host as the loader reads bundles at once.
constexpr int kConnectionsPerHost = 200;

struct Module {
  std::unique_ptr<IAssetInterface> _Loader;
  std::function<void(bool)> onShow;
  std::function<void(bool)> onHide;
};

IAssetInterface* Loader() { return engine::Global<Module>()._Loader.get(); }

// A list of bundles: completes once all are loaded, and fails once, at the first that does.
struct MultipleAbLoad {
  // Spends the object: its fields move into a shared copy that the callbacks keep alive, so the
  // loop must read `load` and not this object. Bundles already loaded call back inside the loop,
  // so onComplete may run before Load returns.
  void Load() {
    std::erase(abNames, "");
    if (abNames.empty()) return engine::Call(onComplete);
    const auto load = std::make_shared<MultipleAbLoad>(std::move(*this));
    for (const std::string& name : load->abNames) {
      Asset::LoadABAsync(
          name, load->isShowLoad,
          [load] {
            // Entries are counted, not distinct names. A failed one never counts, so after a
            // failure the total is not reached and onComplete does not run.
            if (++load->loadCout == load->abNames.size()) engine::Call(load->onComplete);
          },
          [load] { engine::Call(std::exchange(load->onFiald, {})); });
    }
  }

  std::vector<std::string> abNames;
  engine::Action onComplete;
  engine::Action onFiald;
  bool isShowLoad = false;
  size_t loadCout = 0;
};

// A typed load with a callback. The request's callbacks hold the copies that keep it alive.
template <class T>
struct AssetAsync {
  static constexpr bool kIsSprite = std::is_same_v<T, engine::Sprite>;

  static AssetAsync ILoadRes(std::string_view abName, std::string_view fileName, bool isShowLoad,
                             Asset::Callback<T> callBack, engine::Image* image = nullptr) {
    AssetAsync load{text::ToLower(abName), std::string(fileName), std::move(callBack), isShowLoad, image};
    load.Load();
    return load;
  }
  static void LoadRes(std::string_view abName, std::string_view fileName, bool isShowLoad, Asset::Callback<T> callBack,
                      engine::Image* image = nullptr) {
    ILoadRes(abName, fileName, isShowLoad, std::move(callBack), image);
  }

  // A bundle that is being read is joined, and so waited for.
  void Load() const { GetAsset(); }

  void GetAsset() const {
    // Each callback copies the whole load, because the local one in LoadRes is gone when a read
    // ends later. For types other than sprites, null is delivered only when the bundle loads
    // without the asset.
    Asset::LoadABAsync(
        abName, isShowLoad, [self = *this] { self.Deliver(Asset::LoadAsset<T>(self.abName, self.fileName)); },
        [self = *this] {
          if (kIsSprite) self.Deliver(nullptr);
        });
  }

  // A sprite is null here when its bundle failed or does not hold it. The image is set before the
  // callback runs, so the callback already finds the new picture in it.
  void Deliver(std::shared_ptr<const T> asset) const {
    if (kIsSprite && !asset) {
      platform::LogInfo(fmt::format("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, abName));
      asset = engine::LoadResource<T>(kTransparentSprite);
    }
    // With a plain `if`, the assignment would be compiled for sounds and texts too, whose pointers
    // do not fit a sprite.
    if constexpr (kIsSprite) {
      if (_image) _image->sprite = asset;
    }
    engine::Call(callBack, std::move(asset));
  }

  std::string abName;
  std::string fileName;
  Asset::Callback<T> callBack;
  bool isShowLoad = false;
  engine::Ref<engine::Image> _image;
};

}  // namespace

// Returned by reference so that callers can assign a handler; a later one replaces the earlier.
std::function<void(bool)>& Asset::OnShowResLoad() { return engine::Global<Module>().onShow; }
std::function<void(bool)>& Asset::OnHideResLoad() { return engine::Global<Module>().onHide; }

// The pack is awaited before a loader exists, and creating the loader parses the AssetConfig table
// before loader->Init runs. A second call keeps the loader and does not parse again.
engine::Routine Asset::Init() {
  Instance();
  co_await LoadGoogleAppBundlePack();
  auto& loader = engine::Global<Module>()._Loader;
  if (!loader) {
    loader = CreateLoaderWithPlatformAndSetting();
    loader->Init();
  }
  platform::CurrentHost().http.SetMaxConnectionsPerHost(kConnectionsPerHost);
  co_await engine::Frames{1};
}

engine::Routine Asset::LoadGoogleAppBundlePack() {
  if (AssetConfig::Get().requestType == AssetConfig::AssetRequestEnum::Builtin) {
    co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
  }
  co_await engine::Frames{1};
}

std::unique_ptr<IAssetInterface> Asset::CreateLoaderWithPlatformAndSetting() {
  AssetConfig::Parse();
  return std::make_unique<AssetMobile>();
}

bool Asset::IsAnyLoading() { return Loader() && Loader()->IsAnyLoading(); }
bool Asset::IsLoading(std::string_view abName) { return Loader() && Loader()->IsLoading(text::ToLower(abName)); }
bool Asset::HasAb(std::string_view abName) { return Loader() && Loader()->HasAb(text::ToLower(abName)); }

BundlePtr Asset::GetAssetBundle(std::string_view abName) {
  return Loader() ? Loader()->GetAssetBundle(text::ToLower(abName)) : nullptr;
}

std::vector<std::string> Asset::GetLoadedABNames() {
  return Loader() ? Loader()->GetLoadedABNames() : std::vector<std::string>();
}

void Asset::RegisterAB(std::string_view abName, BundlePtr bundle) {
  if (Loader()) Loader()->RegisterAB(text::ToLower(abName), std::move(bundle));
}

void Asset::Unload(std::string_view abName, bool unloadAllLoadedObjects) {
  if (Loader()) Loader()->Unload(text::ToLower(abName), unloadAllLoadedObjects);
}

// The cached file and its recorded MD5 go together, so that no checksum is left for a file that is
// gone. The false passed to Unload asks to spare the objects already loaded from the bundle.
void Asset::DeleteCacheAB(std::string_view abName, bool unloadAb) {
  const std::string name = text::ToLower(abName);
  Core::FileUtil::DeleteFileByPath(AssetRequest_AppRemote::CachePath(name));
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  preferences.DeleteKey(AssetRequest_AppRemote::Md5Preference(name));
  preferences.Save();
  if (unloadAb) Unload(name, false);
}

void Asset::LoadABAsync(std::string_view abName, engine::Action callback, engine::Action onFiald) {
  LoadABAsync(abName, false, std::move(callback), std::move(onFiald));
}

// Without a loader neither callback runs, so code that waits for one must start after Init.
void Asset::LoadABAsync(std::string_view abName, bool isShowLoad, engine::Action callback, engine::Action onFiald) {
  if (Loader()) Loader()->LoadABAsync(text::ToLower(abName), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::vector<std::string> abNames, engine::Action callback, engine::Action onFiald) {
  LoadABAsync(std::move(abNames), false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::vector<std::string> abNames, bool isShowLoad, engine::Action callback,
                        engine::Action onFiald) {
  MultipleAbLoad{std::move(abNames), std::move(callback), std::move(onFiald), isShowLoad}.Load();
}

// LoadAB has to follow make_shared, because weak_from_this gives an empty pointer until a
// shared_ptr owns the object.
std::shared_ptr<AssetAsyncYieid> AssetAsyncYieid::LoadAb(std::string abName) {
  auto waitable = std::make_shared<AssetAsyncYieid>();
  waitable->abName = std::move(abName);
  waitable->LoadAB();
  return waitable;
}

// Joins a read that is under way. A failed bundle ends the wait too: whoever waits must not wait for ever.
void AssetAsyncYieid::LoadAB() {
  // Held weakly, so a callback that comes after the last waiter has gone does nothing.
  const std::weak_ptr<AssetAsyncYieid> self = weak_from_this();
  const engine::Action loaded = [self] {
    if (const auto waitable = self.lock()) waitable->isLoadOk = true;
  };
  Asset::LoadABAsync(abName, loaded, loaded);
}

// The pointer is taken by value: the coroutine keeps the waitable alive between frames, which the
// weak callbacks do not. If the bundle was already loaded, the loop ends without waiting a frame.
engine::Routine AssetAsyncYieid::Wait(std::shared_ptr<const AssetAsyncYieid> waitable) {
  while (!waitable->isLoadOk) co_await engine::Frames{1};
}

engine::Routine Asset::LoadAb(std::string abName) {
  co_await AssetAsyncYieid::Wait(AssetAsyncYieid::LoadAb(std::move(abName)));
}

template <class T>
std::shared_ptr<const T> Asset::LoadAsset(std::string_view abName, std::string_view assetName) {
  if (!Loader()) return nullptr;
  const std::string name = text::ToLower(abName);
  // The reader carries T to the loader, and the static cast below restores it without a check,
  // relying on the reader to have loaded a T. The reader captures a view of the name, so it must
  // not be kept after this call.
  const auto asset = Loader()->LoadAsset(
      name, assetName, [assetName](const engine::Bundle& bundle) { return bundle.Load<T>(assetName); });
  if (!asset && AssetConfig::Get().ShowLog) {
    platform::LogError(
        fmt::format("AssetBundle加载 {} [{}]  in AB  [{}]  失败", ShortTypeName(typeid(T)), assetName, name));
  }
  return std::static_pointer_cast<const T>(asset);
}

template <class T>
void Asset::LoadAssetAsync(std::string_view abName, std::string_view assetName, bool isShowLoad, Callback<T> callback) {
  AssetAsync<T>::LoadRes(abName, assetName, isShowLoad, std::move(callback));
}

void Asset::LoadAssetAsync(std::string_view abName, std::string_view assetName, engine::Image* image) {
  AssetAsync<engine::Sprite>::LoadRes(abName, assetName, false, {}, image);
}

void Asset::update() {
  if (Loader()) Loader()->Update();
}

// The template bodies are in this file, so other files can link only the types listed here. A new
// asset type needs a line in both groups.
template engine::SpritePtr Asset::LoadAsset(std::string_view, std::string_view);
template engine::TextAssetPtr Asset::LoadAsset(std::string_view, std::string_view);
template engine::TemplatePtr Asset::LoadAsset(std::string_view, std::string_view);
template engine::SoundPtr Asset::LoadAsset(std::string_view, std::string_view);
template void Asset::LoadAssetAsync(std::string_view, std::string_view, bool, Callback<engine::Sprite>);
template void Asset::LoadAssetAsync(std::string_view, std::string_view, bool, Callback<engine::TextAsset>);
template void Asset::LoadAssetAsync(std::string_view, std::string_view, bool, Callback<engine::Template>);
template void Asset::LoadAssetAsync(std::string_view, std::string_view, bool, Callback<engine::Sound>);

}  // namespace QuorVia::Asset
