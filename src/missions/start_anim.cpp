/*
 * Hands the screen over from a mission's opening to its playable scene, with the swap hidden
 * behind black. In both components AnimEnd shows the bottom-right text and enables the tap target,
 * and the tap hides that text and starts the fade. M6StartAnim saves its key as soon as the clip
 * ends, whereas NarrativePanel saves it after the tap, once the screen is black. The fade
 * callbacks are wrapped in Guard because they use `this` later.
 */
#include "missions/start_anim.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "investigation/window_common.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "ui/ui_root.h"

namespace {

constexpr int kFirstMissionWithStartAnim = 6;
constexpr float kNarrativeFadeOut = 1.5F;
constexpr engine::Seconds kNarrativePause{0.1F};
constexpr float kSceneFadeIn = 2;

}  // namespace

void M6StartAnim::Describe(engine::Type<M6StartAnim>& type) {
  type.Field("m_ClickObj", &M6StartAnim::m_ClickObj);
  type.Field("m_StartAnimPanel", &M6StartAnim::m_StartAnimPanel);
  type.Field("m_EndOperation", &M6StartAnim::m_EndOperation);
  type.Handler("AnimEnd", &M6StartAnim::AnimEnd);
  type.Handler("Btn_Click", &M6StartAnim::Btn_Click);
}

void M6StartAnim::AnimEnd() {
  UIRoot::Instance()->ShowRightBottomText();
  // Saved before the tap, so the opening counts as done even if the player never taps.
  script::MarkDone(m_EndOperation);
  m_ClickObj->SetActive(true);
}

void M6StartAnim::Btn_Click() {
  Leave([this] {
    Window_Common::OpenWindow();
    for (int number = kFirstMissionWithStartAnim; number <= kMissionCount; ++number) {
      const std::string mission = "M" + std::to_string(number);
      // Derives the mission from the key: "M6StartAnimPanel" matches at number 6 and offers the ad
      // named "M6开场动画". A key that matches no number offers none.
      if (m_EndOperation == mission + "StartAnimPanel") GameFactory::ShowInterAd(mission + "开场动画", kOpeningAdPoint);
    }
  });
}

void M6StartAnim::Leave(engine::Action then) {
  UIRoot::Instance()->HideRightBottomText();
  const auto swap = Guard([this, then = std::move(then)] {
    // Without a main panel the swap still goes on, so the black is lifted in either case.
    if (PanelBase* main = MissionBase::GetPanelByName(MissionManager::kMainPanel)) main->Open();
    m_StartAnimPanel->SetActive(false);
    UIRoot::Instance()->HideBlack(false);
    engine::Call(then);
  });
  UIRoot::Instance()->ShowBlack(false, swap);
}

void NarrativePanel::Describe(engine::Type<NarrativePanel>& type) {
  type.Field("m_BtnObj", &NarrativePanel::m_BtnObj);
  type.Handler("AnimEnd", &NarrativePanel::AnimEnd);
  type.Handler("Btn_Touch", &NarrativePanel::Btn_Touch);
}

// Taps stay off until AnimEnd turns them on.
void NarrativePanel::Awake() { m_BtnObj->hit = false; }

void NarrativePanel::AnimEnd() {
  UIRoot::Instance()->ShowRightBottomText();
  m_BtnObj->hit = true;
}

void NarrativePanel::Btn_Touch() {
  UIRoot::Instance()->HideRightBottomText();
  engine::Call(OnEndCall);
}

void NarrativePanel::Play(const std::string& key, const std::string& adPoint, engine::Action reveal,
                          engine::Action then) {
  // The steps are built in reverse, since each closure copies the one that follows it. They run as
  // tap, fade to black, handOver, a pause of 0.1 seconds, then lift.
  const auto lift = [this, reveal = std::move(reveal), then = std::move(then)] {
    engine::Call(reveal);
    UIRoot::Instance()->HideBlackEx(kSceneFadeIn, Guard([then] { engine::Call(then); }));
  };
  const auto handOver = Guard([this, key, adPoint, lift] {
    node()->SetActive(false);
    script::MarkDone(key);
    Window_Common::OpenWindow();
    GameFactory::ShowInterAd(adPoint, kOpeningAdPoint);
    Invoke(kNarrativePause, lift);
  });
  Window_Common::CloseWindow();
  node()->SetActive(true);
  // Only stored here; the fade starts when Btn_Touch calls it. A later Play replaces it.
  OnEndCall = [handOver] { UIRoot::Instance()->ShowBlackEx(kNarrativeFadeOut, handOver); };
}
