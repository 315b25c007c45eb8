#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset_loader.h"
#include "core/vrell_singleton.h"
#include "engine/ui/image.h"

namespace QuorVia::Asset {

// What a routine can wait on until a bundle has loaded, or has failed to.
class AssetAsyncYieid : public std::enable_shared_from_this<AssetAsyncYieid> {
 public:
  static std::shared_ptr<AssetAsyncYieid> LoadAb(std::string abName);
  static engine::Routine Wait(std::shared_ptr<const AssetAsyncYieid> waitable);

  std::string abName;
  bool isLoadOk = false;

 private:
  void LoadAB();
};

// The asset module's front. Bundle names may be in any case. Until Init has made the loader, queries give false or
// null and loads do nothing. The callback of a bundle that is already loaded runs before the loading call returns.
// T is engine::Sprite, TextAsset, Template or Sound.
class Asset : public Core::VrellSingleton<Asset> {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<const T>)>;
  // Both get the request's isShowLoad: when a download starts, and when a request ends.
  static std::function<void(bool)>& OnShowResLoad();
  static std::function<void(bool)>& OnHideResLoad();

  static engine::Routine Init();
  static engine::Routine LoadGoogleAppBundlePack();
  static std::unique_ptr<IAssetInterface> CreateLoaderWithPlatformAndSetting();

  static bool IsAnyLoading();
  static bool IsLoading(std::string_view abName);
  static bool HasAb(std::string_view abName);
  static BundlePtr GetAssetBundle(std::string_view abName);
  // Despite its name: the bundles whose requests are still running.
  static std::vector<std::string> GetLoadedABNames();
  static void RegisterAB(std::string_view abName, BundlePtr bundle);
  static void Unload(std::string_view abName, bool unloadAllLoadedObjects);
  static void DeleteCacheAB(std::string_view abName, bool unloadAb);

  static void LoadABAsync(std::string_view abName, engine::Action callback, engine::Action onFiald = {});
  static void LoadABAsync(std::string_view abName, bool isShowLoad, engine::Action callback, engine::Action onFiald);
  static void LoadABAsync(std::vector<std::string> abNames, engine::Action callback, engine::Action onFiald = {});
  static void LoadABAsync(std::vector<std::string> abNames, bool isShowLoad, engine::Action callback,
                          engine::Action onFiald);
  // Ends when the bundle is loaded, or has failed to.
  static engine::Routine LoadAb(std::string abName);

  // Falls back on every loaded bundle, in the order in which they were loaded.
  template <class T>
  static std::shared_ptr<const T> LoadAsset(std::string_view abName, std::string_view assetName);
  // A missing sprite comes as a transparent one. Any other type gets no callback when the bundle fails.
  template <class T>
  static void LoadAssetAsync(std::string_view abName, std::string_view assetName, bool isShowLoad,
                             Callback<T> callback);
  template <class T>
  static void LoadAssetAsync(std::string_view abName, std::string_view assetName, Callback<T> callback) {
    LoadAssetAsync<T>(abName, assetName, false, std::move(callback));
  }
  static void LoadAssetAsync(std::string_view abName, std::string_view assetName, engine::Image* image);

  static void update();
  void Update() override { update(); }
  // Shaders are reloaded only in the editor; a build has none to fix.
  static void EditorReLoadShader(const BundlePtr& /*bundle*/) {}
};

}  // namespace QuorVia::Asset
