#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/assets/asset_loader.h"
#include "engine/scene/node.h"

namespace QuorVia::Asset {

// The reading of one bundle, on a scene object of its own under "[AssetRequest]".
// Once started it always ends through OnDone, on a later frame, with or without a bundle.
class AssetRequestBase : public engine::Component {
 public:
  template <std::derived_from<AssetRequestBase> Kind>
  static Kind* alloc() {
    return MakeNode()->Add<Kind>();
  }

  void Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete, engine::Action fiald);
  // Adds the callbacks of a further caller.
  void Join(engine::Action complete, engine::Action fiald);
  void LoadAB();

  const BundlePtr& assetBundle() const { return _assetBundle; }
  bool isDone() const { return done_; }
  bool isError() const { return done_ && !_assetBundle; }

  // Each destroys the request and runs its callbacks.
  void OnComplete() { Finish(std::move(onComplete)); }
  void OnFiald() { Finish(std::move(onFiald)); }

  std::string abName;
  std::string realName;
  std::string md5;
  bool isShowLoad = false;
  double useTime = 0;  // milliseconds
  std::function<void(AssetRequestBase&)> OnDone;

 protected:
  // Sets _assetBundle if it can.
  virtual engine::Routine Fetch() = 0;
  engine::Routine LoadLocalAb(std::string path);

  BundlePtr _assetBundle;

 private:
  static engine::Node* MakeNode();
  engine::Routine IWait();
  void Finish(std::vector<engine::Action> callbacks);

  std::vector<engine::Action> onComplete;
  std::vector<engine::Action> onFiald;
  bool done_ = false;
};

// Reads the packaged file or, in an app-bundle build, the file in the store's asset pack.
class AssetRequest_Builtin final : public AssetRequestBase {
 public:
  // Looks for the pack, which a desktop has as the folder "pack" beside the bundles' own.
  static engine::Routine LoadGoogleAppBundlePack();

 private:
  engine::Routine Fetch() override;
};

// What the two kinds that download have in common.
class AssetDownload : public AssetRequestBase {
 protected:
  explicit AssetDownload(int retries) : reLoadCount(retries) {}

  std::string ServerUrl() const;
  // Keeps a download that is a bundle at `cachePath`; `cached` then runs.
  engine::Routine Download(std::string url, std::string cachePath, engine::Action cached);

 private:
  int reLoadCount;
};

// Takes the cached or packaged file while its MD5 is current, and downloads it otherwise.
class AssetRequest_AppRemote final : public AssetDownload {
 public:
  AssetRequest_AppRemote() : AssetDownload(1) {}

  static std::string CachePath(const std::string& name);
  static std::string Md5Preference(const std::string& name) { return "md5_" + name; }

 private:
  engine::Routine Fetch() override;
};

// Takes the server's file through a cache keyed by its MD5, or without a server the packaged one.
class AssetRequest_WebGL final : public AssetDownload {
 public:
  AssetRequest_WebGL() : AssetDownload(3) {}

 private:
  engine::Routine Fetch() override;
};

}  // namespace QuorVia::Asset
