#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "platform/ad_network.h"

namespace local {

class HouseAdCard;

// Plays the mediation service without leaving the machine. Must be owned by a shared_ptr.
class HouseAdNetwork final : public platform::AdNetwork, public std::enable_shared_from_this<HouseAdNetwork> {
 public:
  void Initialize() override;
  void Load(platform::AdFormat format, const std::string& unit) override;
  bool IsReady(platform::AdFormat format, const std::string& unit) override;
  void Show(platform::AdFormat format, const std::string& unit) override;
  void ShowMediationDebugger() override;

  // For tests.
  bool fail_loads = false;
  bool fail_shows = false;

 private:
  // A service never answers inside the call that asked.
  void NextFrame(engine::Action answer);
  void ReportClosed(platform::AdFormat format, bool watched) const;

  std::set<platform::AdFormat> loaded_;
  engine::Ref<HouseAdCard> card_;
};

}  // namespace local
