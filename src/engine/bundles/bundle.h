#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/assets.h"

namespace engine {

// One archive of named assets. Opening reads only its index; a picture's bytes are read when it is first drawn.
class Bundle {
 public:
  // Null, with an error logged, when the file is missing or damaged.
  static std::shared_ptr<Bundle> Open(const std::string& path);
  static std::shared_ptr<Bundle> FromBytes(const std::string& name, std::string bytes);
  // `done` runs in the next frame, never inside this call.
  static void OpenAsync(std::string path, std::function<void(std::shared_ptr<Bundle>)> done);

  struct Contents;
  explicit Bundle(std::shared_ptr<Contents> contents);

  const std::string& Name() const;
  // T is Sprite, TextAsset, Template, Sound or Font. Null, silently, when the bundle has no such asset; null with an
  // error logged when it is damaged. Assets stay good after their bundle is let go.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view name) const;
  template <class T>
  std::vector<std::string> Names() const;
  // Reads the text's bytes when called, from any thread: for a table too large to read within a frame. Null when the
  // bundle has no such text; "" when it is damaged.
  std::function<std::string()> TextReader(std::string_view name) const;

 private:
  std::shared_ptr<Contents> contents_;
};

// The text "AssetBundleManifest" of the platform's bundle: which bundles there are, and what each needs.
class BundleManifest {
 public:
  static constexpr std::string_view kAssetName = "AssetBundleManifest";
  static std::optional<BundleManifest> Read(const Bundle& platformBundle);

  std::vector<std::string> AllBundles() const;
  // Also the indirect ones. Empty for an unknown name.
  std::vector<std::string> AllDependencies(std::string_view bundle) const;

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> bundles_;
};

// The folder that holds "Linux/<bundle>" and the built-in resources.
const std::string& DataFolder();

// Built-in resources by path without extension: "BuildSet", "Prefab/Pop_AgeTip". Null, silently, when there is none.
template <class T>
std::shared_ptr<const T> LoadResource(std::string_view path);

// From whichever open bundle has it, else from the built-in resources. This is how templates find what they name.
template <class T>
std::shared_ptr<const T> FindAsset(std::string_view name);

// Forgets parsed assets that nothing holds.
void UnloadUnusedAssets();

}  // namespace engine
