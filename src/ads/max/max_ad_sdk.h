#pragma once

#include <memory>

#include "ads/ad_base.h"

// Turns the mediation service's results into events of the SDK's bus. It serves interstitials and videos only.
class MaxSdkAdapter : public IAdInterface {
 public:
  // The one of this run, started when first asked for.
  static std::shared_ptr<MaxSdkAdapter> Create();

  void Init() override;
  bool IsInterAdReady(ADTYPE adtype) override;
  void ShowInterstitialAd(ADTYPE adtype) override;
  bool IsRewardAdReady(ADTYPE adtype) override;
  void ShowRewardAd(ADTYPE adtype) override;
};

class MaxAdSdk : public AdBase {
 public:
  static std::shared_ptr<MaxAdSdk> Create(ADTYPE adType) { return CreateObj<MaxAdSdk>(adType); }

  void Init() override { m_IAd = MaxSdkAdapter::Create(); }
};

class MaxAdSDKRegister {
 public:
  // On iOS, ads wait until the player has been asked about tracking.
  static void OnBeforeSceneLoadRuntimeMethod();
  // Starts the SDK layer and registers the adapter.
  static void Init();
};
