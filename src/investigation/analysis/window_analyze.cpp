/*
 * Runs a window of three tabs: it switches the panels, keeps the red badges current, leads the
 * player through the guide steps of the first mission and starts dialogue once the window closes.
 * A tab press and a call from other code meet in Toggle_Sel, which opens the content of the chosen
 * panel and remembers the tab in toggleIndex. Badges are recomputed from the game data in Awake
 * and whenever RefreshRedIcon is posted. Close hands over to FollowUp, which picks the next
 * dialogue from the analyses and guesses finished so far.
 */
#include "investigation/analysis/window_analyze.h"

#include <algorithm>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/role_panel.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/deduction/verify_animation.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_common.h"
#include "missions/m1/m1_main_panel.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

constexpr engine::Vec2 kFirstClueCell{-170.3F, 157.5F};
constexpr engine::Vec2 kSpeedUpButton{356.4734F, -286.1865F};

// True between the end of an analysis and the first showing of its paragraph, so closing the
// window again later does not repeat the dialogue.
bool JustDone(const std::string& clue_id, const std::string& paragraph_id) {
  return GameDataManager::IsCluesAnalyzeOk(clue_id) && !script::Seen(paragraph_id);
}

void TutorialFollowUp(const MissionBase* mission) {
  // The first close plays S6004 and then points at a room on the street. Later closes take the
  // other branch, where SayOnce limits the guide of the common window to a single showing.
  if (!script::Seen("S6004")) {
    script::Say(mission, "S6004", [] {
      constexpr int kTutorialRoom = 2;
      auto* street = MissionManager::Instance().GetPanelByName<M1MainPanel>(MissionManager::kMainPanel);
      if (!street) return;
      street->ShowStTip(kTutorialRoom);
      Spotlight(street->m_StObj.at(kTutorialRoom), "guide12");
    });
  } else {
    script::SayOnce(mission, "S6116", [] { Window_Common::OpenWindow()->ShowGuide(); });
  }
}

// What the detectives have to say once they look up from the case file.
void FollowUp(MissionBase* mission) {
  switch (static_cast<MissionName>(GameDataManager::LastMission())) {
    case MissionName::Mission1:
      TutorialFollowUp(mission);
      break;
    case MissionName::Mission2:
      // The two lines of this mission cannot start on the same close. If clue 1216 is done and
      // S6057 is unseen, that one plays, and S6073 has to wait for a later close even when G2005
      // is verified.
      if (JustDone("1216", "S6057")) {
        script::Say("S6057");
        mission->AnalyzeOk("1216");
      } else if (GameDataManager::IsMissionGuessVerify("G2005")) {
        script::SayOnce("S6073");
      }
      break;
    case MissionName::Mission3:
      // AnalyzeOk runs after the dialogue here, while the second mission calls it as soon as its
      // dialogue has been started.
      if (JustDone("1303", "S6105")) script::Say(mission, "S6105", [mission] { mission->AnalyzeOk("1303"); });
      break;
    case MissionName::Mission4:
      if (JustDone("1414", "S6148")) script::Say("S6148");
      break;
    case MissionName::Mission5:
      if (JustDone("1512", "S6173")) script::Say("S6173");
      break;
    case MissionName::Mission7:
      if (!script::Seen("S8020")) GameFactory::M7ShowChat();
      break;
    case MissionName::Mission8:
      if (std::ranges::any_of(std::vector<std::string>{"1823", "1824", "1825", "1826"},
                              GameDataManager::IsCluesAnalyzeOk)) {
        script::SayOnce("S8029");
      }
      break;
    default:
      break;
  }
}

}  // namespace

void Window_Analyze::Describe(engine::Type<Window_Analyze>& type) {
  type.Base<WindowBase>();
  type.Field("m_AnalyzePanel", &Window_Analyze::m_AnalyzePanel);
  type.Field("m_AskPanel", &Window_Analyze::m_AskPanel);
  type.Field("m_CloseCasePanel", &Window_Analyze::m_CloseCasePanel);
  type.Field("m_Toggle", &Window_Analyze::m_Toggle);
  type.Field("m_RedIcons", &Window_Analyze::m_RedIcons);
  type.Field("m_VerifyAin", &Window_Analyze::m_VerifyAin);
  type.Field("m_CaseNameText", &Window_Analyze::m_CaseNameText);
  type.Handler("Btn_Toggle_Sel", &Window_Analyze::Btn_Toggle_Sel);
}

void Window_Analyze::OnConstructed() {
  // Registered at construction and undone in OnDestroy; neither Open nor Close touches it, so
  // badges are refreshed independently of them.
  Observe(this, NotificationName::RefreshRedIcon, [this] { RefreshRedIcon(); });
}

void Window_Analyze::Awake() {
  m_VerifyAin->Init();
  RefreshRedIcon();
}

void Window_Analyze::OnDestroy() { StopObserving(this); }

void Window_Analyze::Open() {
  WindowBase::Open();
  m_CaseNameText->SetText(OpenCaseName());
  MissionManager::Instance().CloseAllPop();
}

void Window_Analyze::Close() {
  // The window closes before any dialogue starts, so the follow-up is not started underneath it.
  WindowBase::Close();
  MissionBase* mission = MissionManager::Instance().m_MissionNow;
  if (GameManager::Instance().IsGameStart && mission) FollowUp(mission);
}

void Window_Analyze::RefreshRedIcon() {
  // The window outlives its case until the next one starts.
  if (!MissionManager::Instance().m_MissionNow) return;
  Show(m_RedIcons.at(kRolesTab), AnyNew(GameDataManager::GetMissionRole()));
  Show(m_RedIcons.at(kCluesTab), AnyNew(GameDataManager::GetMissionClues()));
  // This badge has a second cause: it stays lit with no new guess as long as the case can be
  // closed.
  Show(m_RedIcons.at(kCloseCaseTab), AnyNew(GameDataManager::GetMissionGuess()) || GameFactory::CanCloseCase());
}

void Window_Analyze::OpenType(int index) { OpenTypeShowGuide(index, 0); }

void Window_Analyze::OpenTypeShowGuide(int index, int GuideType) {
  // No tab has index -1, so the comparison in Toggle_Sel succeeds and the panel is opened afresh
  // even if it is already showing.
  toggleIndex = -1;
  Toggle_Sel(index, GuideType);
  OpenGuide();
}

void Window_Analyze::OpenFirstClue() {
  // The tab is opened first because opening the panel after the selection would run its setup on
  // top of it.
  OpenType(kCluesTab);
  m_AnalyzePanel->Get<AnalyzePanel>()->SetSelAnalyzeItem(0);
}

void Window_Analyze::Btn_Toggle_Sel(int index) { Toggle_Sel(index, 0); }

void Window_Analyze::Toggle_Sel(int index, int GuideType) {
  SoundManager::PlayClick();
  // Pressing the current tab again only clicks. An index outside 0 to 2 leaves the panels as they
  // are, yet it is still stored and makes the toggle images transparent.
  if (index != toggleIndex && index >= kRolesTab && index <= kCloseCaseTab) {
    if (index == kRolesTab) m_AskPanel->Get<RolePanel>()->Open();
    if (index == kCluesTab) m_AnalyzePanel->Get<AnalyzePanel>()->Open(GuideType);
    if (index == kCloseCaseTab) m_CloseCasePanel->Get<CloseCasePanel>()->Open(GuideType);
    Show(m_AskPanel, index == kRolesTab);
    Show(m_AnalyzePanel, index == kCluesTab);
    Show(m_CloseCasePanel, index == kCloseCaseTab);
  }
  toggleIndex = index;
  for (int tab = 0; tab < std::ssize(m_Toggle); ++tab) m_Toggle[tab]->color.a = tab == index ? 1 : 0;
}

void Window_Analyze::OpenGuide() {
  if (!GameDataManager::IsNowMission(MissionName::Mission1)) return;
  engine::Node* third_tab = m_Toggle.at(kCloseCaseTab)->node();
  // One step is taken per call, in a fixed order: the third tab, the first clue, the third tab
  // again. A step whose key is not done is offered again at the next call, and the later ones wait
  // for it.
  if (!GuideDone("BtnToggle3_1")) {
    script::Say(this, "S6107", [third_tab] { Spotlight(third_tab, "BtnToggle3_1"); });
  } else if (!GuideDone("ClueItem")) {
    Spotlight(kFirstClueCell, "ClueItem", Guard([this] { GuideFirstAnalysis(); }));
  } else if (!GuideDone("BtnToggle3_2")) {
    Spotlight(third_tab, "BtnToggle3_2");
  }
}

// The countdown stands still while it is explained, so that there is still something to speed up.
void Window_Analyze::GuideFirstAnalysis() {
  Spotlight(m_AnalyzePanel->Find("AnalyzeingObj/AnalyzeBtn"), "AnalyzeBtn", Guard([this] {
              // PauseAnalyze is matched by ResumeAnalyze in the innermost callback. The chain
              // between them has to run to its end, or the countdown would stay paused.
              Post(NotificationName::PauseAnalyze);
              script::Say(this, "S6113", [] {
                Spotlight(kSpeedUpButton, "AnalyzeBtn", [] { Post(NotificationName::ResumeAnalyze); });
              });
            }));
}

void Window_Analyze::GuideCloseWindow(engine::Action callback) {
  Spotlight(node()->Find("Btn_Close"), kCloseGuideKey, std::move(callback));
}
