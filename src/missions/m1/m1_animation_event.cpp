#include "missions/m1/m1_animation_event.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/mission_exit.h"
#include "services/analytics/game_analysis.h"
#include "ui/ui_root.h"

void M1AnimationEvent::Describe(engine::Type<M1AnimationEvent>& type) {
  type.Field("panelBg", &M1AnimationEvent::panelBg);
  type.Handler("AnimationFinish1001", &M1AnimationEvent::AnimationFinish1001);
  type.Handler("AnimFinish3002", &M1AnimationEvent::AnimFinish3002);
  type.Handler("ShowTextTip", &M1AnimationEvent::ShowTextTip);
  type.Handler("Btn_PanelClick", &M1AnimationEvent::Btn_PanelClick);
}

void M1AnimationEvent::Awake() { panelBg->hit = false; }

void M1AnimationEvent::AnimationFinish1001() {
  constexpr engine::Seconds kPause{0.5F};
  Invoke(kPause, [this] { ShowTextTip(); });
}

void M1AnimationEvent::ShowTextTip() {
  UIRoot::Instance()->ShowRightBottomText();
  panelBg->hit = true;
  GameAnalysis::SetPoint("M1AnimEnd");
}

void M1AnimationEvent::Btn_PanelClick() {
  UIRoot::Instance()->HideRightBottomText();
  GameDataManager::SetIsNarrativeOk(true);
  UIRoot::Instance()->m_GameRectMask2D->SetEnabled(false);
  mission_exit::VisitHub();
}
