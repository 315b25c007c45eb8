/*
 * Builds the console panel for trying out the SDK. Init wraps each action so that StartOnce runs
 * before it, which delays the test page until a button is really used. The page writes its results
 * to a text on a hidden node, and the panel's label reads them through Test::Output.
 */
#include "app/sdk_test_page.h"

#include "core/build_setting.h"

using Q_SDK::Test;

namespace {

// The numbers passed to Btn_GDTActionTrack; 8 to 11 get no button.
constexpr int kGdtCalls[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13};

constexpr std::pair<const char*, void (*)()> kButtons[] = {
    {"ShowBanner", Test::Btn_ShowBanner},
    {"HideBanner", Test::Btn_HideBanner},
    {"ShowInter", Test::Btn_ShowInter},
    {"ShowRewardAd", Test::Btn_ShowRewardAd},
    {"VungleRewardAd", Test::Btn_VungleRewardAd},
    {"ShowCubeAd", Test::Btn_ShowCubeAd},
    {"HideCubeAd", Test::Btn_HideCubeAd},
    {"ShowFeedAd", Test::Btn_ShowFeedAd},
    {"HideFeedAd", Test::Btn_HideFeedAd},
    {"IsNotificationOpen", Test::Btn_IsNotificationOpen},
    {"OpenNotificationSetting", Test::Btn_OpenNotificationSetting},
    {"BDTrack/Init", Test::Btn_InitBDTrack},
    {"BDTrack/loginEvent", Test::Btn_loginEvent},
    {"BDTrack/updateLevelEvent", Test::Btn_updateLevelEvent},
    {"BDTrack/questEvent", Test::Btn_questEvent},
    {"BDTrack/EventV3", Test::Btn_EventV3},
};

// The page takes over the game's reminder handler, so it starts only when one of its buttons is pressed.
void StartOnce() {
  struct Page {
    bool started = false;
  };
  // The exchange sets the flag and gives its old value: false on the first press, which goes on,
  // and true on later ones, which return here.
  if (std::exchange(engine::Global<Page>().started, true)) return;
  engine::Node* hidden = engine::Node::Create("SdkTestOutput");
  hidden->SetActive(false);  // the console's label shows the text
  Test::Start(hidden->Add<engine::Text>());
}

}  // namespace

void SdkTestPanel::Init() {
  const auto add = [this](const std::string& path, engine::Action press) {
    AddDelegateButton(path, [press = std::move(press)] {
      StartOnce();
      press();
    });
  };
  AddLabel("Output", Test::Output);
  add("ShowWeb", [] { Test::ShowWeb(QuorVia::Core::BuildSetting::PrivacyUrl()); });
  for (const auto& [path, press] : kButtons) add(path, press);
  for (const int call : kGdtCalls) {
    // The number is captured by value because the button outlives the loop. For 12 the path is
    // "GDTActionTrack/12".
    add("GDTActionTrack/" + std::to_string(call), [call] { Test::Btn_GDTActionTrack(call); });
  }
}
