#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset_config.h"
#include "core/assets/asset_loader.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "platform/http.h"

namespace QuorVia::Asset {

// A read of a bundle file that is polled once a frame.
struct BundleRead {
  bool done = false;
  BundlePtr bundle;  // null when the file is missing or is no bundle

  static std::shared_ptr<const BundleRead> Start(std::string path);
};

// The reading of one bundle, on a scene object of its own under "[AssetRequest]".
// Once started it always ends through OnDone, on a later frame, with or without a bundle.
class AssetRequestBase : public engine::Component {
 public:
  // On an object named with a random number until Create names it after the bundle.
  template <std::derived_from<AssetRequestBase> Kind>
  static Kind* alloc() {
    return MakeNode()->Add<Kind>();
  }

  virtual void Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete, engine::Action fiald);
  virtual const BundlePtr& assetBundle() const { return _assetBundle; }
  virtual bool isDone() { return false; }
  virtual bool isError() const { return false; }
  // Starts the read; the loader calls it when the request has a slot.
  virtual void LoadAB() {}
  // Tries a failed download again.
  virtual void ReLoad() {}

  // Adds the callbacks of a further caller.
  void Join(engine::Action complete, engine::Action fiald);
  // Each destroys the request and runs its callbacks.
  void OnComplete() { Finish(std::move(onComplete)); }
  void OnFiald() { Finish(std::move(onFiald)); }
  void Destroy() { engine::Destroy(node()); }
  void SetUseTime();
  static void Log(std::string_view message);

  void Start() override {
    if (!wait_.IsRunning()) StartCor();
  }

  std::string abName;
  std::string realName;
  std::string md5;
  std::function<void(AssetRequestBase&)> OnDone;
  double useTime = 0;    // milliseconds
  double startTime = 0;  // NowTime when the read began; 0 before
  bool isShowLoad = false;
  int state = -1;  // -1 until a download is sent, and again before it is retried
  bool isCanReLoad = true;

 protected:
  // Restarts the wait, once the read has begun.
  void StartCor();
  void BeginRead() {
    startTime = AssetUtility::NowTime();
    readFrame_ = engine::FrameCount();
  }
  // With nothing to read (an app-bundle build without its pack, say), the loader still waits for the end.
  void EndEvenWithoutARead() {
    if (startTime <= 0) BeginRead();
  }
  // Reads a file of the disk.
  void LoadLocalAb(std::string path) {
    abRequest = BundleRead::Start(std::move(path));
    BeginRead();
  }
  // Until the read is done, and for a frame at least.
  virtual bool Waiting() const { return (abRequest && !abRequest->done) || engine::FrameCount() <= readFrame_; }
  // Sets _assetBundle; false when the request goes on instead of ending.
  virtual bool TakeBundle();

  std::shared_ptr<const BundleRead> abRequest;
  BundlePtr _assetBundle;

 private:
  static engine::Node* MakeNode();
  engine::Routine IWait();
  void Finish(std::vector<engine::Action> callbacks);

  std::vector<engine::Action> onComplete;
  std::vector<engine::Action> onFiald;
  std::int64_t readFrame_ = 0;
  engine::TaskHandle wait_;
};

// Reads the packaged file or, in an app-bundle build, the file in the store's asset pack.
class AssetRequest_Builtin final : public AssetRequestBase {
 public:
  // Looks for the pack, which a desktop has as the folder "pack" beside the bundles' own.
  static engine::Routine LoadGoogleAppBundlePack();
  // The folder of the pack; empty until it has been retrieved.
  static std::string& playAssetPackRequest();

  bool isDone() override;
  bool isError() const override { return !abRequest; }
  void LoadAB() override;
};

// What the two kinds that download have in common.
class AssetDownload : public AssetRequestBase {
 public:
  void Create(const std::string& sbName, bool isShowLoadUI, engine::Action complete, engine::Action fiald) override;
  bool isDone() override;
  bool isError() const override;
  void ReLoad() override;

 protected:
  explicit AssetDownload(int retries) : reLoadCount(retries) {}

  // Prepares the download, or a file to read in its place.
  virtual void CreateWebReuest() = 0;
  // Where a downloaded bundle is kept, and what then becomes of it.
  virtual void KeepDownload(const std::string& bytes) = 0;
  std::string ServerUrl() const;
  void SendWebRequest();
  bool Waiting() const override;
  bool TakeBundle() override;

  std::optional<platform::HttpRequest> webRequest;  // prepared, not yet sent
  std::shared_ptr<const platform::HttpCall> sent_;
  int reLoadCount;
};

// Takes the cached or packaged file while its MD5 is current, and downloads it otherwise.
class AssetRequest_AppRemote final : public AssetDownload {
 public:
  AssetRequest_AppRemote() : AssetDownload(1) {}

  static std::string CachePath(const std::string& name);
  static std::string Md5Preference(const std::string& name) { return "md5_" + name; }

  void LoadAB() override;

 private:
  void CreateWebReuest() override;
  void KeepDownload(const std::string& bytes) override;
};

// Takes the server's file through a cache keyed by its MD5, or without a server the packaged one.
class AssetRequest_WebGL final : public AssetDownload {
 public:
  AssetRequest_WebGL() : AssetDownload(3) {}

  void LoadAB() override;

 private:
  void CreateWebReuest() override;
  void KeepDownload(const std::string& bytes) override;
  std::string CacheFile() const;

  std::string localFile_;  // read in place of a download
};

}  // namespace QuorVia::Asset
