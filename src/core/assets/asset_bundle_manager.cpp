/*
 * Loads bundles through Asset, and before a single named bundle loads all that the platform's
 * manifest lists as its dependencies. The manifest is read when first needed and then kept.
 */
#include "core/assets/asset_bundle_manager.h"

#include "core/assets/asset_config.h"
#include "core/text.h"
#include "platform/log.h"

std::vector<std::string> FixedBundleNames() { return {"gamedatas", "commtex", "prefabs", "sounds", "others"}; }

// The enum's value is the index, so both lists must keep the same order; at() throws for a value
// beyond them.
std::string ToString(AssetBundleNames bundle) { return FixedBundleNames().at(static_cast<size_t>(bundle)); }

void AssetBundleManager::LoadABAsync(std::vector<std::string> assetBundleNames, engine::Action callback,
                                     engine::Action onFiald) {
  Asset::LoadABAsync(std::move(assetBundleNames), std::move(callback), std::move(onFiald));
}

void AssetBundleManager::LoadABAsync(const std::string& sAbName, engine::Action callback, engine::Action onFiald) {
  if (m_AssetBundleManifest) {
    Asset::LoadABAsync(
        m_AssetBundleManifest->AllDependencies(sAbName), [=] { Asset::LoadABAsync(sAbName, callback, onFiald); },
        onFiald);
    return;
  }
  const std::string platformBundle = QuorVia::Asset::AssetUtility::GetPlatformName();
  // Calls LoadABAsync again only once the manifest is there, so that call takes the branch above.
  // A bundle without a manifest ends in onFiald instead of a loop.
  const auto readManifest = [=, this] {
    if (const auto bundle = Asset::GetAssetBundle(platformBundle)) {
      m_AssetBundleManifest = engine::BundleManifest::Read(*bundle);
    }
    if (m_AssetBundleManifest) return LoadABAsync(sAbName, callback, onFiald);
    platform::LogError("The bundle " + text::ToLower(platformBundle) + " holds no AssetBundleManifest");
    engine::Call(onFiald);
  };
  Asset::LoadABAsync(platformBundle, readManifest, onFiald);
}

void AssetBundleManager::UnloadMission() { engine::UnloadUnusedAssets(); }
