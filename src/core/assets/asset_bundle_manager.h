#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset.h"
#include "core/mission_name.h"
#include "core/singleton.h"

enum class AssetBundleNames { gamedatas, commtex, prefabs, sounds, others };

std::string ToString(AssetBundleNames bundle);
// The five names, in that order.
std::vector<std::string> FixedBundleNames();

// The game's way to its bundles. T is engine::Sprite, TextAsset, Template or Sound.
class AssetBundleManager : public QuorVia::Core::Singleton<AssetBundleManager> {
  using Asset = QuorVia::Asset::Asset;

 public:
  engine::Routine Init() { return Asset::Init(); }

  // Just these bundles.
  void LoadABAsync(std::vector<std::string> assetBundleNames, engine::Action callback, engine::Action onFiald = {});
  // The bundle, named in lower case, after all that it depends on.
  void LoadABAsync(const std::string& sAbName, engine::Action callback, engine::Action onFiald = {});
  // Frees the assets that nothing holds. Mission bundles stay loaded: their pictures are asked for at any time.
  void UnloadMission();

  // These never load a bundle. Null when no loaded bundle has the asset.
  template <class T>
  std::shared_ptr<const T> LoadAsset(std::string_view abName, std::string_view assetName) {
    return Asset::LoadAsset<T>(abName, assetName);
  }
  template <class T>
  std::shared_ptr<const T> LoadAsset(AssetBundleNames bundle, std::string_view assetName) {
    return LoadAsset<T>(ToString(bundle), assetName);
  }
  template <class T>
  std::shared_ptr<const T> LoadAsset(MissionName mission, std::string_view assetName) {
    return LoadAsset<T>(ToString(mission), assetName);
  }

  // These load the bundle, but not its dependencies. With the bundle loaded they call back at once.
  template <class T>
  void LoadAssetAsync(std::string_view abName, std::string_view assetName, Asset::Callback<T> callback) {
    Asset::LoadAssetAsync<T>(abName, assetName, std::move(callback));
  }
  template <class T>
  void LoadAssetAsync(AssetBundleNames bundle, std::string_view assetName, Asset::Callback<T> callback) {
    LoadAssetAsync<T>(ToString(bundle), assetName, std::move(callback));
  }

  bool IsAnyLoading() const { return Asset::IsAnyLoading(); }
  bool IsLoading(std::string_view abName) const { return Asset::IsLoading(abName); }
  bool HasAb(std::string_view abName) const { return Asset::HasAb(abName); }

 private:
  std::optional<engine::BundleManifest> m_AssetBundleManifest;
};
