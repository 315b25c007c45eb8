#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/assets/asset_loader.h"

namespace QuorVia::Asset {

// A load that a routine can wait on: `while (operation.MoveNext()) co_await engine::Frames{1};`
class LoadOperationBase {
 public:
  virtual ~LoadOperationBase() = default;

  bool MoveNext() { return !IsDown(); }
  float Current() const { return GetPrograss(); }
  void Reset() {}

  virtual bool IsDown() = 0;
  virtual float GetPrograss() const = 0;
};

class LoadAssetOperationBase : public LoadOperationBase {
 public:
  // Null unless the asset is a T.
  template <class T>
  std::shared_ptr<const T> GetAsset() const {
    const auto* asset = std::any_cast<std::shared_ptr<const T>>(&AnyAsset());
    return asset ? *asset : nullptr;
  }

 protected:
  virtual const std::any& AnyAsset() const = 0;
};

// An asset on its way out of a bundle.
struct AssetRead {
  // Done in the next frame.
  template <class T>
  static std::shared_ptr<const AssetRead> Start(const BundlePtr& bundle, const std::string& name) {
    return Start([bundle, name] { return std::any(bundle->Load<T>(name)); });
  }
  static std::shared_ptr<const AssetRead> Start(std::function<std::any()> take);

  bool isDone = false;
  std::any asset;
};

class LoadAssetOperation final : public LoadAssetOperationBase {
 public:
  using LoadFinishCallBack = std::function<void(const std::any& asset)>;

  explicit LoadAssetOperation(std::shared_ptr<const AssetRead> request, LoadFinishCallBack callback = {})
      : Request(std::move(request)), CallBack(std::move(callback)) {}

  bool IsDown() override;
  float GetPrograss() const override { return Request->isDone ? 1 : 0; }

 private:
  const std::any& AnyAsset() const override { return Request->asset; }

  std::shared_ptr<const AssetRead> Request;
  LoadFinishCallBack CallBack;
};

// Puts the template of that name at the top of the scene, in the next frame.
class LoadLevelOperation final : public LoadOperationBase {
 public:
  // Single first destroys the levels that were loaded this way.
  enum class LoadMode { Single, Additive };

  LoadLevelOperation(const std::string& levelName, LoadMode mode, engine::Action callback = {});

  bool IsDown() override;
  float GetPrograss() const override { return *done_ ? 1 : 0; }

 private:
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
  engine::Action CallBack;
};

struct LoadedAssetBundle {
  BundlePtr m_AssetBundle;
};

}  // namespace QuorVia::Asset
