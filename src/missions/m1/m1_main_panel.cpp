#include "missions/m1/m1_main_panel.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/window_common.h"
#include "missions/m1/tutorial.h"
#include "missions/script.h"
#include "ui/ui_root.h"

namespace {

constexpr int kStreetTips = 3;
constexpr int kPubTip = 2;
constexpr const char* kOpeningChat = "S6003";

std::string TipKey(int index) { return "M1_" + std::to_string(index) + "st"; }

}  // namespace

void M1MainPanel::Describe(engine::Type<M1MainPanel>& type) {
  type.Base<PanelBase>();
  type.Field("m_StObj", &M1MainPanel::m_StObj);
  type.Handler("ShowStTip", &M1MainPanel::ShowStTip);
  type.Handler("Btn_StreetTouch", &M1MainPanel::Btn_StreetTouch);
}

void M1MainPanel::Init() {
  PanelBase::Init();
  for (int index = 0; index < kStreetTips; ++index) {
    if (script::Done(TipKey(index))) ShowStTip(index);
  }
}

void M1MainPanel::Open() {
  MarkOpen();
  // The talk that shows the way to the pub plays once, and the tutorial may have been left before its work was saved.
  if (script::Seen("S6004")) ShowStTip(kPubTip);
  script::SayOnce(this, kOpeningChat, [this] { ChatEndCall(kOpeningChat); });
  PlayCaseBgm(0, "M1RoomPanel2stDoor");
  if (!GameDataManager::GetSetttingData("GuideStep", false) && GameDataManager::IsGuideOk()) {
    Window_Common::OpenWindow()->ShowGuide();
  }
}

void M1MainPanel::ChatEndCall(const std::string& /*ChatID*/) {
  constexpr engine::Seconds kPause{1};
  GameDataManager::AddReason("R1101", true);
  GameDataManager::AddReason("R1102", true);
  Window_Common::OpenWindow()->EndabledTouch(false);
  Invoke(kPause, GameFactory::Ahead([this] { DelayRun(); }));
}

void M1MainPanel::DelayRun() {
  Window_Common::OpenWindow()->EndabledTouch(true);
  tutorial::SpotlightCaseFile();
}

void M1MainPanel::ShowStTip(int index) {
  if (index < 0 || index >= std::ssize(m_StObj)) return;
  m_StObj[index]->SetActive(true);
  script::MarkDone(TipKey(index));
}

void M1MainPanel::Btn_StreetTouch() { UIRoot::Instance()->HideRightBottomText(); }
