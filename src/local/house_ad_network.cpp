/*
 * Plays an ad service with a HouseAdCard as its ad. Requests to initialize, load and show are
 * answered a frame later, while the reward and hidden events come when the card closes. Load adds
 * a format to loaded_ and Show uses it up, whether or not the ad appears; card_ is set while an ad
 * is up and makes every format unready.
 */
#include "local/house_ad_network.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "local/house_ad_card.h"
#include "sdk/tools.h"

namespace local {
namespace {

using platform::AdFormat;
using Kind = platform::AdEvent::Kind;

constexpr int kNoFill = 204;
constexpr int kCannotDisplay = -1;

}  // namespace

void HouseAdNetwork::NextFrame(engine::Action answer) {
  // The shared pointer keeps the network alive until the answer has run, which is why callers may
  // capture a bare this.
  engine::After(engine::Frames{1}, [self = shared_from_this(), answer = std::move(answer)] { answer(); });
}

void HouseAdNetwork::Initialize() {
  NextFrame([this] { engine::Call(on_initialized, platform::ConsentDialog::kNotNeeded); });
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unit) {
  // The outcome is fixed at the time of the request; changing fail_loads before the next frame
  // does not alter it.
  NextFrame([this, format, failed = fail_loads || unit.empty()] {
    if (failed) return Report({format, Kind::kLoadFailed, kNoFill});
    loaded_.insert(format);
    Report({format, Kind::kLoaded});
  });
}

bool HouseAdNetwork::IsReady(AdFormat format, const std::string&) { return loaded_.contains(format) && !card_; }

void HouseAdNetwork::Show(AdFormat format, const std::string& unit) {
  // Has to be read before the erase, which would make it false.
  const bool can_show = IsReady(format, unit) && !fail_shows;
  loaded_.erase(format);
  if (can_show) {
    card_ = HouseAdCard::Open(format == AdFormat::kRewarded, [self = shared_from_this(), format](bool watched) {
      // Cleared before the report, so a listener that asks for the next ad inside the event is not
      // held back by the closed card.
      self->card_ = nullptr;
      self->ReportClosed(format, watched);
    });
  }
  NextFrame([this, format, shown = can_show && card_] {
    Report(shown ? platform::AdEvent{format, Kind::kDisplayed}
                 : platform::AdEvent{format, Kind::kDisplayFailed, kCannotDisplay});
  });
}

// The reward waits for the card to close, or what it pays for would start behind the card.
void HouseAdNetwork::ReportClosed(AdFormat format, bool watched) const {
  // An ad closed early reports only kHidden.
  if (watched && format == AdFormat::kRewarded) Report({format, Kind::kRewarded, 0, {"reward", 1}});
  Report({format, Kind::kHidden});
}

void HouseAdNetwork::ShowMediationDebugger() {
  const auto state = [this](AdFormat format) { return loaded_.contains(format) ? "loaded" : "not loaded"; };
  Q_SDK::Tools::ShowNativeAlert(
      "House ads",
      fmt::format("Interstitial: {}\nRewarded video: {}", state(AdFormat::kInterstitial), state(AdFormat::kRewarded)),
      "OK");
}

}  // namespace local
