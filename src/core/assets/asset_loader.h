#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "engine/bundles/bundle.h"
#include "engine/scene/component.h"

namespace QuorVia::Asset {

class AssetRequestBase;
using BundlePtr = std::shared_ptr<engine::Bundle>;

// Bundle names are in lower case here.
class IAssetInterface {
 public:
  // Takes the wanted asset out of a bundle, or gives null; this is how a virtual function is told the asset's type.
  using Take = std::function<std::shared_ptr<const void>(const engine::Bundle&)>;

  virtual ~IAssetInterface() = default;
  virtual void Init() = 0;
  virtual bool IsAnyLoading() const = 0;
  virtual bool IsLoading(const std::string& abName) const = 0;
  virtual bool HasAb(const std::string& abName) const = 0;
  virtual void LoadABAsync(const std::string& abName, bool isShowLoad, engine::Action onComplete,
                           engine::Action onFiald) = 0;
  virtual std::shared_ptr<const void> LoadAsset(const std::string& abName, std::string_view assetName,
                                                const Take& take) = 0;
  virtual void Unload(const std::string& abName, bool unloadAllLoadedObjects) = 0;
  virtual void Update() = 0;
  virtual std::vector<std::string> GetLoadedABNames() const = 0;
  virtual void RegisterAB(const std::string& abName, BundlePtr bundle) = 0;
  virtual BundlePtr GetAssetBundle(const std::string& abName) const = 0;

  void LoadAB(const std::string& abName, engine::Action onComplete, engine::Action onFiald) {
    LoadABAsync(abName, false, std::move(onComplete), std::move(onFiald));
  }
};

// A loaded bundle, on a scene object named after it under "[ABGroup]".
class ABObject : public engine::Component {
 public:
  static ABObject* Create(const std::string& abName, BundlePtr bundle);
  // The parent of every loaded bundle's object, found or made on first use.
  static engine::Node* abGroup();

  template <class T>
  std::shared_ptr<const T> LoadAsset(std::string_view name) const {
    return bundle ? bundle->Load<T>(name) : nullptr;
  }
  // Assets are shared, so one that is still held stays good either way.
  void Unload(bool unloadAllLoadedObjects);

  std::string abName;
  BundlePtr bundle;
};

// Merges repeated loads of a bundle and caps how many are read at once.
class AssetMobile final : public IAssetInterface {
 public:
  void Init() override;
  bool IsAnyLoading() const override { return !_AssetRequests.empty(); }
  bool IsLoading(const std::string& abName) const override { return _AssetRequests.contains(abName); }
  bool HasAb(const std::string& abName) const override { return _ABLoaded.contains(abName); }
  void LoadABAsync(const std::string& abName, bool isShowLoad, engine::Action onComplete,
                   engine::Action onFiald) override;
  std::shared_ptr<const void> LoadAsset(const std::string& abName, std::string_view assetName,
                                        const Take& take) override;
  void Unload(const std::string& abName, bool unloadAllLoadedObjects) override;
  void Update() override {}
  std::vector<std::string> GetLoadedABNames() const override;
  void RegisterAB(const std::string& abName, BundlePtr bundle) override;
  BundlePtr GetAssetBundle(const std::string& abName) const override;

 private:
  static constexpr size_t kDownloadSlots = 3;

  // Of the configured kind, made and set up; null for a kind that there is none of.
  AssetRequestBase* GetAssetRequest(const std::string& abName, bool isShowLoad, engine::Action onComplete,
                                    engine::Action onFiald);
  void StartNextRequest();
  void AssetRequestDone(AssetRequestBase& request);
  std::shared_ptr<const void> TakeFromAnyBundle(const Take& take) const;

  OrderedMap<std::string, engine::Ref<AssetRequestBase>> _AssetRequests;
  OrderedMap<std::string, engine::Ref<ABObject>> _ABLoaded;
  std::vector<engine::Ref<AssetRequestBase>> abReqQueue;   // reading
  std::deque<engine::Ref<AssetRequestBase>> assetReqList;  // waiting for a slot
  size_t maxReqCount = kDownloadSlots;
};

}  // namespace QuorVia::Asset
