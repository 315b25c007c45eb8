/*
 * Gives mission 2's rooms their opening steps: the panel opens first, then its paragraph is run,
 * with hints, music, analytics or an advert added per room. The lobby has a fixed paragraph, while
 * the rooms based on M2ChatRoom take theirs from a registered field. The close view of the body
 * and the study also control how the player leaves.
 */
#include "missions/m2/m2_rooms.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

void M2LobbyPanel::Open() {
  PanelBase::Open();
  OpenWith("S6052");
}

void M2ChatRoom::Describe(engine::Type<M2ChatRoom>& type) {
  type.Base<M2PanleBase>();
  type.Field("m_OpenChatID", &M2ChatRoom::m_OpenChatID, engine::IdKind::Paragraph);
}

void M2BedRoomPanle::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  OpenWith(m_OpenChatID);
}

void M2CarPanel::Open() {
  PanelBase::Open();
  OpenWith(m_OpenChatID, [] { GameAnalysis::SetPoint("M2汽车对话结束"); });
}

void M2DiningRoom::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  OpenWith(m_OpenChatID);
  GameFactory::ShowInterAd("M2进入餐厅", kRoomAdPoint);
}

void M2EarlDiePanle::Open() {
  static constexpr const char* kPoliceArrive = "S6056";
  PanelBase::Open();
  // S6056 doubles as the mark of a finished first look, so later visits skip the paragraph that
  // closes the view.
  if (script::Seen(kPoliceArrive)) return OpenWith(kPoliceArrive);
  // Said without being saved: a first look broken off before S6056 plays again from its beginning.
  script::SayUnsaved(this, m_OpenChatID, [this] {
    Btn_Close();
    OpenWith(kPoliceArrive);
  });
}

void M2StudyRoomPanel::Describe(engine::Type<M2StudyRoomPanel>& type) {
  type.Base<M2ChatRoom>();
  type.Handler("Btn_Back", &M2StudyRoomPanel::Btn_Back);
}

void M2StudyRoomPanel::Open() {
  constexpr int kUserLevel = 8;
  PanelBase::Open();
  ShowTipRedIcon();
  OpenWith(m_OpenChatID);
  SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true);
  GameAnalysis::SetUserLevel(kUserLevel);
  GameAnalysis::SetPoint("M2伯爵书房");
}

void M2StudyRoomPanel::Btn_Back() {
  constexpr const char* kJar = "1216";
  // Until clue 1216 is analysed the panel stays open and the player gets a short text instead.
  if (GameDataManager::IsCluesAnalyzeOk(kJar)) return Btn_Close();
  UIRoot::Instance()->ShowTopText(LanguageManager::GetText("Case2_stay"));
}
