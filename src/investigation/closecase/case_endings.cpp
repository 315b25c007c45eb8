/*
 * Plays what follows a won case and picks the music after one that was not won. PlayCaseEnding
 * goes through StartEnding to one function per case, or to EndWith where a case needs a single
 * paragraph and an exit. Each ending is a chain of callbacks, so a step that depends on a finished
 * dialogue, fade or panel change belongs inside the callback and not after the call. Progress
 * marks are set before the dialogue, so they are in place even if the chain is cut short.
 */
#include "investigation/closecase/case_endings.h"

#include "core/delay_call_action.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_common.h"
#include "missions/m1/m1_main_panel.h"
#include "missions/m1/m1_room_panels.h"
#include "missions/m10/m10_end_panel.h"
#include "missions/m4/m4_port_panel.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager.h"
#include "missions/mission_roots.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/game_loading.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"

namespace inquiry {
namespace {

constexpr int kSecondDoor = 1;
constexpr engine::Seconds kUntilStreetShows{0.5F};
constexpr float kCardFadeIn = 1;
constexpr float kCardFadeOut = 1.5F;

MissionManager& Missions() { return MissionManager::Instance(); }

// The chain belongs to the manager, which outlives every window and scene.
void Say(std::vector<std::string> paragraphs, engine::Action then) {
  script::SayAll(&Missions(), std::move(paragraphs), std::move(then));
}

void CloseWindows() {
  Window_Analyze::CloseWindow_Analyze();
  WindowManager::Instance()->CloseAllWindow();
}

void FinishChapter() {
  // Closing comes first because CloseAllWindow would otherwise take the newly opened common window
  // with it.
  CloseWindows();
  Window_Common::OpenWindow();
  mission_exit::FinishChapter();
}

// The dialogue starts after the chapter is finished, and the exit runs when it ends. Callers that
// pass no exit return to the hub.
void EndWith(int user_level, const std::string& paragraph, engine::Action then = mission_exit::ReturnToHub) {
  GameAnalysis::SetUserLevel(user_level);
  FinishChapter();
  Say({paragraph}, std::move(then));
}

template <class Finale>
void StartFinale(const std::string& panel_name) {
  PlayMusic(SoundName::closecase_s);
  auto* finale = Missions().GetPanelByName<Finale>(panel_name);
  // Without the panel the music has changed but no finale starts.
  if (!finale) return;
  finale->node()->SetActive(true);
  finale->StartGame();
}

M1MainPanel* Street() { return Missions().GetPanelByName<M1MainPanel>(MissionManager::kMainPanel); }

void GuideToSecondDoor() {
  PlayMusic(SoundName::start_s);
  M1MainPanel* street = Street();
  // Used twice below: called directly, or as the end of the step that sends the player out of the
  // room. The half second gives the street time to show before the door on it is highlighted.
  const engine::Action point_at_door = street->Guard([street] {
    CoroutineManager::Instance()->DelayStart(
        kUntilStreetShows,
        street->Guard(GameFactory::Ahead([street] { Spotlight(street->m_StObj.at(kSecondDoor), "Guide_2st"); })));
  });
  auto* room = Missions().GetPanelByName<M1RoomPanel>("RoomPanel_3st");
  // The back button can be pointed at only while the room is on screen. Otherwise that step is
  // skipped and the door is next.
  if (!room || !room->node()->ActiveInHierarchy()) return point_at_door();
  Show(room->m_BackBtn, true);
  Spotlight(room->node()->Find("Btn_Back"), "M1RoomPanel_3st_Btn_Back", point_at_door);
}

void EndCase1() {
  // This case ends twice. The first time F1001 is not done, so it is marked, the second door is
  // opened and the chapter goes on. The second time the code below finishes the chapter.
  if (!script::Done("F1001")) {
    script::MarkDone("F1001");
    // Behind the case file for now. Nothing else would open this door if the game stopped during the dialogue.
    if (M1MainPanel* street = Street()) street->ShowStTip(kSecondDoor);
    return Say({"S6009"}, [] { Window_Analyze::GetWindow()->GuideCloseWindow(GuideToSecondDoor); });
  }
  FinishChapter();
  Say({"S6023", "S6044", "S6045"}, mission_exit::ReturnToHub);
  GameAnalysis::SetUserLevel(6);
}

void ShowChapterCard() {
  engine::Text* card = UIRoot::Instance()->m_LoadText;
  card->SetText(LanguageManager::GetText("220"));
  // The text starts transparent so that the fade in has somewhere to start: one second in, one and
  // a half out. It is emptied before the game moves on, since the label belongs to UIRoot and
  // stays in place.
  card->color = engine::Color::White().WithAlpha(0);
  engine::tween::Fade(card, 1, kCardFadeIn).OnComplete([card] {
    engine::tween::Fade(card, 0, kCardFadeOut).OnComplete([card] {
      card->SetText({});
      mission_exit::DropClipping();
      InitPanel::Instance()->GoNext();
    });
  });
}

void EndCase2() {
  FinishChapter();
  Say({"SA1056"}, [] {
    const auto black_out = [] {
      UIRoot::Instance()->ShowBlackEx(0);
      Missions().CloseMissionNow();
    };
    GameLoading::Instance()->ShowLoading(black_out, ShowChapterCard);
  });
  GameAnalysis::SetUserLevel(11);
}

void LeaveCorridor() {
  UIRoot::Instance()->ShowBlack(false, [] {
    // The panels are swapped without animation behind the black screen, which is lifted only once
    // the main panel has been opened.
    Missions().OpenPanelByNameNoAnim(MissionManager::kMainPanel);
    UIRoot::Instance()->HideBlack(false);
    Say({"S6129"}, [] {
      WindowManager::Instance()->CloseAllWindow();
      Missions().OpenPanelByName(rooms::kPanelEnd1);
    });
  });
}

void EndCase3() {
  GameAnalysis::SetUserLevel(17);
  FinishChapter();
  if (auto* root = dynamic_cast<Mission3*>(Missions().m_MissionNow.get())) Show(root->m_Rain, false);
  // UnstackRooms runs before the corridor is opened, and what it returns is kept in closeList for
  // the manager.
  Say({"SA3026", "S6126"}, [] {
    // The rooms off the corridor would hide it, and the player is usually in one.
    Missions().closeList = Missions().UnstackRooms();
    GoToPanel(rooms::kCorridor, [] { Say({"S6127", "S6128"}, LeaveCorridor); });
  });
}

void EndCase4() {
  GameAnalysis::SetUserLevel(18);
  script::MarkDone("Mission4CloseCaseOk");
  // The result is stored as a script mark and also as a setting. The chapter is not finished here;
  // the finale panel takes over.
  GameDataManager::SaveSetting("Mission4CloseCaseOk", "1");
  StartFinale<M4PortPanel>(rooms::kM4PortPanel);
}

void EndCase10() {
  GameAnalysis::SetUserLevel(24);
  script::MarkDone("Mission10CloseCaseOk");
  // Windows are closed here without finishing the chapter, and M10EndPanel takes over after the
  // dialogue.
  CloseWindows();
  Say({"SA10023"}, M10EndPanel::Begin);
}

void StartEnding() {
  // The first four cases are recognised by the mission that is open, the later ones by
  // LastMission. A mission that matches neither switch gets no ending.
  switch (Missions().GetNowMissionName()) {
    case MissionName::Mission1:
      return EndCase1();
    case MissionName::Mission2:
      return EndCase2();
    case MissionName::Mission3:
      return EndCase3();
    case MissionName::Mission4:
      return EndCase4();
    default:
      break;
  }
  switch (static_cast<MissionName>(GameDataManager::LastMission())) {
    case MissionName::Mission5:
      return EndWith(19, "SA5019");
    case MissionName::Mission6:
      return EndWith(20, "SA6020");
    case MissionName::Mission7:
      return EndWith(21, "SA7017", [] { Missions().OpenPanelByName(rooms::kM7MapPanel); });
    case MissionName::Mission8:
      return EndWith(22, "SA8017");
    case MissionName::Mission9:
      return EndWith(23, "SA9017");
    case MissionName::Mission10:
      return EndCase10();
    default:
      break;
  }
}

// Three cases turn on an event in their story, so the answer can change while they are being
// played. Cases 4, 5 and 8 count as grim from the start, and the remaining ones do not.
bool HasTurnedGrim(MissionName mission) {
  switch (mission) {
    case MissionName::Mission1:
      return script::Seen("S6011");
    case MissionName::Mission2:
      return script::Done("M2Chat6054Ok");
    case MissionName::Mission3:
      return script::Done("M3ShowGoDieGirl");
    default:
      return mission == MissionName::Mission4 || mission == MissionName::Mission5 || mission == MissionName::Mission8;
  }
}

}  // namespace

void GoToPanel(const std::string& name, engine::Action then) {
  PanelBase* panel = Missions().GetPanelByName(name);
  // The manager would not call back for these.
  if (!panel || (panel->IsOpen && !panel->FadesOnOpen())) return then();
  Missions().OpenPanel(panel, std::move(then));
}

void PlayCaseEnding() {
  StartEnding();
  // The number in the name is one above LastMission: a value of 4 is recorded as CaseSuc_5.
  GameAnalysis::SetPoint("CaseSuc_" + std::to_string(GameDataManager::LastMission() + 1));
}

void ResumeCaseMusic() {
  PlayMusic(HasTurnedGrim(Missions().GetNowMissionName()) ? SoundName::dierole_s : SoundName::start_s);
}

}  // namespace inquiry
