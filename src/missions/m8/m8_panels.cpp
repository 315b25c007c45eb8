/*
 * Runs the lake shore, the ice, the motorbike and the watchtower of the eighth mission. The
 * motorbike's first chat closes its panel and opens the ice, where the discovery leads through a
 * black screen to the body. Paragraph S8032, said at the end of that scene, is the shared mark:
 * the ice and the shore both read it to decide whether the body lies outside.
 */
#include "missions/m8/m8_panels.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "missions/mission_base.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace {

constexpr int kMissionIndex = 7;
constexpr const char* kIcePanel = "M8冰面Panel";  // Its name, and the key that it saves.
constexpr const char* kBodyIsOut = "S8032";

constexpr engine::Seconds kUntilDiscovery{0.5F};
constexpr engine::Seconds kCaptionStay{1};
constexpr float kBlackFade = 1.5F;
constexpr float kCaptionFadeIn = 0.5F;
constexpr float kCaptionFadeOut = 1;

}  // namespace

void M8MainPanel::Describe(engine::Type<M8MainPanel>& type) {
  type.Base<M8PanelBase>();
  type.Field("m_StartAnimPanel", &M8MainPanel::m_StartAnimPanel);
  type.Field("m_IceOutsideRole", &M8MainPanel::m_IceOutsideRole);
}

void M8MainPanel::Open() {
  if (!script::Done("M8StartAnimPanel")) return ShowStartAnim(m_StartAnimPanel);
  // The ice panel's own key picks the track, so the shore changes its music once that panel is
  // done.
  PlayMissBgm(kMissionIndex, script::Done(kIcePanel) ? SoundName::dierole_s : SoundName::start_s);
  if (script::Seen(kBodyIsOut)) m_IceOutsideRole->SetActive(true);
  M8PanelBase::Open();
}

void M8IceSurfacePanel::Describe(engine::Type<M8IceSurfacePanel>& type) {
  type.Base<M8PanelBase>();
  type.Field("m_IcePanelGo1", &M8IceSurfacePanel::m_IcePanelGo1);
  type.Field("m_IcePanelGo2", &M8IceSurfacePanel::m_IcePanelGo2);
  type.Field("m_IceOutsideRole", &M8IceSurfacePanel::m_IceOutsideRole);
}

void M8IceSurfacePanel::Open() {
  // Read from the last paragraph of the scene. If the player leaves before S8032, the next visit
  // shows the whole ice and starts again from the discovery.
  const bool sawn = script::Seen(kBodyIsOut);
  ShowIce(sawn);
  if (sawn) {
    m_IceOutsideRole->SetActive(true);
  } else {
    Invoke(kUntilDiscovery, GameFactory::Ahead([this] { script::Say(this, "S8024", [this] { SawBehindBlack(); }); }));
  }
  if (!IsDone()) SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true);
  M8PanelBase::Open();
}

void M8IceSurfacePanel::ShowIce(bool sawn) {
  m_IcePanelGo1->SetActive(!sawn);
  m_IcePanelGo2->SetActive(sawn);
}

void M8IceSurfacePanel::SawBehindBlack() {
  const auto swap = Guard([this] {
    ShowIce(true);
    Invoke(kCaptionStay, [this] { RevealBody(); });
  });
  // By the constants, the screen takes 1.5 seconds to go black and the caption 0.5 to appear. Only
  // then is the ice swapped, so the change is not seen. The caption stays 1 second, fades for 1,
  // and the black lifts in 1.5: 5.5 seconds in all.
  UIRoot::Instance()->ShowBlackEx(kBlackFade, [swap] {
    UIRoot::Instance()->ShowLoadText(LanguageManager::GetText("SYS1141"), kCaptionFadeIn, swap);
  });
}

void M8IceSurfacePanel::RevealBody() {
  const auto talk = Guard([this] {
    m_IceOutsideRole->SetActive(true);
    script::Say(this, kBodyIsOut, [] { script::MarkDone("M8MainPanel_1"); });
  });
  UIRoot::Instance()->HideLoadText(kCaptionFadeOut, [talk] { UIRoot::Instance()->HideBlackEx(kBlackFade, talk); });
}

void M8MotorbikePanel::ChatEnd() {
  // Must be read before the base ChatEnd, which may mark the panel done. Read afterwards, it could
  // stop the first visit from leading on to the ice.
  const bool wasDone = IsDone();
  M8PanelBase::ChatEnd();
  if (wasDone) return;
  Btn_Close(Guard([] {
    if (PanelBase* ice = MissionBase::GetPanelByName(kIcePanel)) ice->Open();
  }));
}

void M8WatchtowerPanel::Open() {
  M8PanelBase::Open();
  GameFactory::ShowInterAd("M8瞭望塔", kRoomAdPoint);
}
