#pragma once

#include "ads/ad_manager.h"
#include "core/devconsole/dev_pages.h"
#include "sdk/test_page.h"
#include "services/analytics/attribution.h"

namespace Q_SDK {
using Test = TestPage<AdManager, BDTrackAdapter, GDTActionTrackAdapter>;
}  // namespace Q_SDK

// The test page's buttons, as a panel of the developer console.
class SdkTestPanel final : public DevelopeButtonRegister {
 public:
  void Init() override;
  std::string foldRoot() const override { return "SDK Test"; }
  int index() const override { return 0; }
};
