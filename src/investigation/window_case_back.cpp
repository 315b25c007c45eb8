/*
 * Lets the player pick a finished chapter and play it again. Open() marks the tabs and selects one
 * through Btn_ItemClick, which stores selIndex for the start handlers to read. Btn_GoMission then
 * looks into the replay's save to start afresh, go on, or ask first, and the ways to start meet in
 * Btn_GonoMission. Tabs count from 0 and chapters from 1, hence the many + 1.
 */
#include "investigation/window_case_back.h"

#include "ads/ad_manager.h"
#include "core/assets/asset_bundle_manager.h"
#include "core/extension.h"
#include "core/log.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/windows/window_cw.h"

namespace {

constexpr engine::Color kSelected{0.5F, 0.5F, 0.5F, 1};

// Loading and deleting a replay both get the slot's name here, so they cannot drift apart.
std::string SlotOf(int chapter) { return ToString(MissionOfNumber(chapter)) + "_Back"; }

// Used in two places: as a setting it says that the chapter was finished, and as an entry in a
// replay's save it says that this replay was.
std::string FinishKey(int chapter) { return ToString(MissionOfNumber(chapter)) + "Finish"; }

// Chapter 4 counts as finished from its last paragraph on.
bool IsFinished(int chapter) {
  return GameDataManager::GetSetttingData(FinishKey(chapter), false) ||
         (MissionOfNumber(chapter) == MissionName::Mission4 && GameDataManager::GetWatchChatData("S6155"));
}

}  // namespace

void Window_CaseBack::Describe(engine::Type<Window_CaseBack>& type) {
  type.Base<WindowBase>();
  type.Field("m_Btuttons", &Window_CaseBack::m_Btuttons);
  type.Field("m_HeadImags", &Window_CaseBack::m_HeadImags);
  type.Field("m_RightObj", &Window_CaseBack::m_RightObj);
  type.Field("m_UnLockText", &Window_CaseBack::m_UnLockText);
  type.Field("m_NameText", &Window_CaseBack::m_NameText);
  type.Field("m_ContextText", &Window_CaseBack::m_ContextText);
  type.Field("m_GoOnSelObj", &Window_CaseBack::m_GoOnSelObj);
  type.Handler("Btn_ItemClick", &Window_CaseBack::Btn_ItemClick);
  type.Handler("Btn_GoMission", &Window_CaseBack::Btn_GoMission);
  type.Handler("Btn_GonoMission", &Window_CaseBack::Btn_GonoMission);
  type.Handler("Btn_ReGoMission", &Window_CaseBack::Btn_ReGoMission);
  type.Handler("Btn_ShowDebugPanel", &Window_CaseBack::Btn_ShowDebugPanel);
}

void Window_CaseBack::Open() {
  WindowBase::Open();
  m_GoOnSelObj->SetActive(false);
  // Stays 0 when nothing is finished, so the first case is selected and shown as locked. With
  // chapters 1 to 3 finished it ends at 2, the third tab.
  int latest = 0;
  for (int index = 0; index < std::ssize(m_Btuttons); ++index) {
    const bool finished = IsFinished(index + 1);
    m_Btuttons[index]->node()->Find("Image")->SetActive(!finished);
    if (!finished) continue;
    Log::w("Case " + std::to_string(index + 1) + " can be reviewed");
    latest = index;
  }
  Btn_ItemClick(latest);
}

void Window_CaseBack::Btn_ItemClick(int index) {
  // Stored before the check below, so it follows the selected tab even when that case is locked.
  selIndex = index;
  for (int button = 0; button < std::ssize(m_Btuttons); ++button) {
    const engine::Node* tab = m_Btuttons[button]->node();
    m_Btuttons[button]->color = button == index ? kSelected : engine::Color::White();
    ExtendClass::GetComponent<engine::Image>(tab, "Image")->color = m_Btuttons[button]->color;
    tab->Find("Selected")->SetActive(button == index);
  }

  const CaseBackItem* entry = GameDataManager::Instance().caseBackData.GetItemByMissionID(index + 1);
  // A case without a review entry is shown as locked too, which also keeps the null entry from
  // being read below.
  const bool replayable = entry && IsFinished(index + 1);
  m_RightObj->SetActive(replayable);
  m_UnLockText->SetActive(!replayable);
  if (!replayable) return;
  Extension::SetText(m_NameText, entry->CaseName);
  Extension::SetText(m_ContextText, entry->Des);
  // Roles fill the portraits from the front and the surplus ones are hidden: three roles on five
  // portraits leave the last two off.
  for (std::size_t i = 0; i < m_HeadImags.size(); ++i) {
    m_HeadImags[i]->node()->SetActive(i < entry->Roles.size());
    if (i >= entry->Roles.size()) continue;
    m_HeadImags[i]->sprite =
        AssetBundleManager::Instance().LoadAsset<engine::Sprite>(AssetBundleNames::commtex, entry->Roles[i] + "Head");
  }
}

void Window_CaseBack::Btn_GoMission() {
  const int chapter = selIndex + 1;
  const SavedDictionary replay = SavedDictionary::Load(SlotOf(chapter), "操作存档损坏！");
  // A replay that reached its end is wiped and begins anew. One that was left halfway brings up
  // the choice between going on and starting over, and an empty save starts at once.
  if (replay.contains(FinishKey(chapter))) {
    DelCaseBackData(chapter);
  } else if (!replay.empty()) {
    return m_GoOnSelObj->SetActive(true);
  }
  Btn_GonoMission();
}

void Window_CaseBack::Btn_GonoMission() {
  m_GoOnSelObj->SetActive(false);
  // Window_Chat reads this flag to decide which detective stands on the right, so it is set before
  // the mission starts.
  GameDataManager::Instance().IsRole2Main = static_cast<MissionName>(selIndex) == MissionName::Mission3;
  GameAnalysis::OpenCaseBack(selIndex + 1);
  // The index is copied, so the start still works from the ad's callback when the window or its
  // selection has changed.
  const auto start = [index = selIndex] { GameManager::Instance().StartMission(index, CloseWindow, true); };
  if (!AdManager::Instance().IsRewardAdOk()) return start();
  // The ad's result is ignored: the replay starts whether or not it was watched to the end.
  GameFactory::ShowRewardAd([start](bool) { start(); });
}

void Window_CaseBack::Btn_ReGoMission() {
  Window_CW::OpenWindow()->ShowCaseBackDelete(Guard([this] {
    // The slot goes first, so that the start does not find the old progress.
    DelCaseBackData(selIndex + 1);
    Btn_GonoMission();
  }));
}

void Window_CaseBack::DelCaseBackData(int mission) {
  // The tutorial runs again in a fresh replay of the first case.
  if (mission == 1) GameDataManager::Instance().m_GuideDic2 = {};
  GameDataManager::DeleteMissionFiles(SlotOf(mission));
}
