// What happens in the office before each case. Progress is kept as guide flags and seen paragraphs only, so a step
// that was cut short starts again with its unsaved paragraphs.

#include <map>

#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/detective_room_panel.h"
#include "missions/script.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/widgets/ui_image_animation.h"
#include "ui/windows/window_end.h"

using enum MissionName;
using script::Say;
using script::SayOnce;
using script::SayUnsaved;
using script::Seen;

namespace {

constexpr auto kAllSolved = static_cast<MissionName>(kMissionCount);
// Looked up by name with Find, so it must match the scene's node exactly.
constexpr const char* kMapButton = "Btn_打开地图";
constexpr engine::Vec2 kPhoneSpot{424, -93};
constexpr float kPhoneSpotRadius = 60;
constexpr engine::Seconds kFirstWordsDelay{0.5F};
constexpr engine::Seconds kRingTime{1};
constexpr float kCreditsFadeOut = 2;
constexpr float kCreditsFadeIn = 1;

bool Reached(const std::string& flag) { return GameDataManager::GetGuideData(flag); }

}  // namespace

// Chooses the step from the chapter and its flags each time it runs. Most calls are not started
// here but by the player, through Btn_PhoneClick, Answer and ChatFinish.
void DetectiveRoomPanel::RunStoryStep() {
  const MissionName chapter = Chapter();
  // From the sixth chapter on the role is not set here; ArriveBeforeChapter6 sets its own.
  if (chapter <= Mission5) GameDataManager::Instance().IsRole2Main = chapter == Mission3;
  // This value is no named case of the switch, so it is handled first.
  if (chapter == kAllSolved) return ArriveAfterLastChapter();
  switch (chapter) {
    case Mission1:
      if (GameDataManager::IsGuideOk()) return Idle();
      Invoke(kFirstWordsDelay, [this] {
        m_OpnePhoenBtnObj->SetActive(true);
        SayUnsaved(this, "S6000", [] { Guide::Instance()->InitClick(kPhoneSpot, kPhoneSpotRadius, "OpenPhoneBtn"); });
      });
      return;
    case Mission2:
      return Reached("M2Start") ? Idle() : SayUnsaved(this, "S6050", [this] { AwaitCall(); });
    case Mission3:
      GameFactory::ChangeImageSprite("commtex", m_Newspaper, "NewpaperM3");
      if (Reached("M3Start")) return Idle();
      // Open has already set the bell ringing, so only the button is missing.
      m_OpnePhoenBtnObj->SetActive(true);
      return SayUnsaved(this, "S6099");
    case Mission4:
      return ArriveBeforeChapter4();
    case Mission5:
      return ArriveBeforeChapter5();
    case Mission6:
      return ArriveBeforeChapter6();
    case Mission7:
      return Reached("M7Start") ? Idle() : SayUnsaved(this, "S8001", [this] { AwaitCall(); });
    case Mission8:
      return;
    case Mission9:
      return Reached("M9Start") ? Idle() : AwaitCall();
    case Mission10:
      if (Reached("M10Start")) return Idle();
      return Say(this, "S10001", [this] {
        // Makes the side buttons point to the radio until PlayBroadcast has finished.
        IsOnlyClickRadio = true;
        UIRoot::Instance()->ShowWeakGuide(m_MusicBtnImage);
      });
  }
}

void DetectiveRoomPanel::ArriveBeforeChapter4() {
  m_M4FileObj->SetActive(true);
  const auto point = [this] { PointTheWay(); };
  // With M4Start set but S6144 not yet seen, nothing is said.
  if (!Reached("M4Start")) {
    SayOnce(this, "S6135", point);
  } else if (Seen("S6144")) {
    SayOnce(this, "S6145", point);
  }
}

void DetectiveRoomPanel::ArriveBeforeChapter5() {
  // The chapter has two visits: before M5Start come two calls in a row, and after it one more,
  // until M5Start2 is saved.
  if (Reached("M5Start")) {
    if (Reached("M5Start2")) return;
    AwaitCall();
    return SayOnce("S6161");
  }
  // Puts the receiver back and rings again, but the phone can be clicked only after S6131. It is
  // defined first because firstCall holds a copy of it.
  const auto secondCall = [this] {
    m_PhoneAnimObj->SetActive(false);
    m_PhoneImage->SetActive(true);
    ShowRingBell();
    Say(this, "S6131", [this] { m_OpnePhoenBtnObj->SetActive(true); });
  };
  const auto firstCall = [this, secondCall] {
    Say(this, "S6130", [this, secondCall] {
      PickUp();
      Say(this, "S6134", secondCall);
    });
  };
  if (!Seen("S6157")) return Say(this, "S6157", firstCall);
  // S6132 is the second call's chat. Once it has been seen only the way is shown; a player who
  // stopped earlier hears the calls again from the first.
  Seen("S6132") ? PointTheWay() : firstCall();
}

void DetectiveRoomPanel::ArriveBeforeChapter6() {
  if (Seen("S6177")) return;
  GameDataManager::Instance().IsRole2Main = false;
  Say(this, "S6177", [this] {
    m_PhoneAnimObj->SetActive(false);
    // Played directly rather than through ShowRingBell, so IsRingBell stays false and the side
    // buttons keep working.
    SoundManager::Instance()->PlayEffect(SoundName::telephone_e);
    Invoke(kRingTime, [] { Say("S6178"); });
  });
}

void DetectiveRoomPanel::ArriveAfterLastChapter() {
  if (!Seen("S10041")) return Say(this, "S10041", [this] { AwaitCall(); });
  // The last call, and the credits behind it, wait for a player who stopped before hearing it out.
  if (!Seen("SA10024")) AwaitCall();
}

void DetectiveRoomPanel::Btn_PhoneClick() {
  SoundManager::PlayClick();
  // Lowered as soon as the phone is clicked, so the side buttons stop reminding the player of it.
  IsRingBell = false;
  const MissionName chapter = Chapter();
  if (chapter == kAllSolved && !Seen("SA10024")) return AnswerLastCall();
  switch (chapter) {
    case Mission1:
      return Answer("S6001");
    case Mission2:
      return Answer("S60501");
    case Mission3:
      return Answer("S6100");
    case Mission5:
      // Saved, because ArriveBeforeChapter5 asks whether this paragraph has been seen.
      if (!Reached("M5Start")) return Answer("S6132", true);
      PickUp();
      return SayUnsaved(this, "S6162", [this] { Answer("S6163"); });
    case Mission7:
      return Answer("S8002");
    case Mission8:
      return;
    case Mission9:
      return Answer("S9001");
    case Mission10:
      return Answer("S10007");
    default:
      return SetAllActive({m_PhoneAnimObj, m_PhoneImage, m_OpnePhoenBtnObj, m_RingBell}, false);
  }
}

// Continues the story after a chat started by Answer. A paragraph that is not in the table ends
// here without hanging up.
void DetectiveRoomPanel::ChatFinish(const std::string& paragraphId) {
  // Makes an action that saves the flag and then points the way. The flag is captured by value
  // because the action may run after this function has returned.
  const auto leadOn = [this](const char* flag) {
    return [this, flag] {
      GameDataManager::SaveGuideData(flag);
      PointTheWay();
    };
  };
  // The entries that capture by reference run before this function returns, and what they pass on
  // to SayUnsaved holds its own copies.
  const std::map<std::string, engine::Action> sequels{
      {"S6001", [this] { GuideToFirstCase(); }},
      {"S60501", [&] { SayUnsaved(this, "S60502", leadOn("M2Start")); }},
      {"S6100",
       [this] {
         m_NewspaperPanel->SetActive(true);
         // The flag waits for the end of S6120, so a player who leaves earlier gets the call
         // again.
         SayUnsaved(this, "S6120", [] { GameDataManager::SaveGuideData("M3Start"); });
       }},
      {"S6132", [this] { PointTheWay(); }},
      {"S6163", leadOn("M5Start2")},
      {"S8002", leadOn("M7Start")},
      {"S9001", [&] { SayUnsaved(this, "S9002", leadOn("M9Start")); }},
      {"S10007", leadOn("M10Start")},
  };
  const auto sequel = sequels.find(paragraphId);
  if (sequel == sequels.end()) return;
  // Comes before the sequel, because GuideToFirstCase turns on the phone button that HangUp hides.
  HangUp();
  sequel->second();
}

void DetectiveRoomPanel::GuideToFirstCase() {
  const auto spotlightCase = [this] { Guide::Instance()->InitClick(node()->Find("MapImage/MapSelButton1"), "guide2"); };
  m_OpnePhoenBtnObj->SetActive(true);
  // Three steps follow one another: the map button, paragraph S6002, then the first case on the
  // map.
  Guide::Instance()->InitClick(node()->Find(kMapButton), "guide1",
                               Guard([this, spotlightCase] { Say(this, "S6002", spotlightCase); }));
}

void DetectiveRoomPanel::AnswerLastCall() {
  PickUp();
  Say(this, "SA10024", [this] {
    HangUp();
    // The end window is opened while the screen is black: two seconds to darken, then one to
    // clear.
    UIRoot::Instance()->ShowBlackEx(kCreditsFadeOut, [] {
      Window_End::OpenWindow()->OpenTyep(0);
      UIRoot::Instance()->HideBlackEx(kCreditsFadeIn);
    });
  });
}

void DetectiveRoomPanel::PlayBroadcast() {
  // Makes an action that shows a picture, speaks its paragraph and goes on to the next action.
  const auto showing = [this](const char* picture, const char* paragraph, engine::Action then) {
    return [this, picture, paragraph, then] {
      GameFactory::ChangeImageSprite("commtex", m_M10ShowImage, picture);
      m_M10ShowImage->SetNativeSize();
      m_M10ShowImage->node()->SetActive(true);
      Say(this, paragraph, then);
    };
  };
  const auto signOff = [this] {
    m_M10ShowImage->node()->SetActive(false);
    Say(this, "S10006", [this] {
      // Released only after the last paragraph; AwaitCall then turns the side buttons' reminder
      // from the radio to the phone.
      IsOnlyClickRadio = false;
      AwaitCall();
    });
  };
  // Nested, so it is built from the inside out but plays from left to right: S10003, S10004 and
  // S10005 with their pictures, then the sign-off.
  Say(this, "S10003", showing("M8_冰湖整体", "S10004", showing("M9_厂房外2", "S10005", signOff)));
}

// Does not enable the phone button. AwaitCall does both, while other callers enable it at their
// own time.
void DetectiveRoomPanel::ShowRingBell() {
  IsRingBell = true;
  m_RingBell->SetActive(true);
  SoundManager::Instance()->PlayEffect(SoundName::telephone_e);
  m_PhoneImageAnim->Play();
}

void DetectiveRoomPanel::AwaitCall() {
  m_OpnePhoenBtnObj->SetActive(true);
  ShowRingBell();
}

void DetectiveRoomPanel::Idle() {
  SetAllActive({m_RingBell, m_OpnePhoenBtnObj}, false);
  IsRingBell = false;
}

void DetectiveRoomPanel::PickUp() {
  m_PhoneAnimObj->SetActive(true);
  SetAllActive({m_PhoneImage, m_OpnePhoenBtnObj, m_RingBell}, false);
}

void DetectiveRoomPanel::HangUp() {
  SetAllActive({m_PhoneAnimObj, m_OpnePhoenBtnObj}, false);
  m_PhoneImage->SetActive(true);
  // The ringing animation, started by ShowRingBell, is stopped here and not in PickUp, which only
  // hides the phone.
  m_PhoneImageAnim->Stop();
}

void DetectiveRoomPanel::Answer(const std::string& paragraph, bool save) {
  PickUp();
  GameFactory::StartChat(paragraph, Guard([this](const std::string& ended) { ChatFinish(ended); }), save);
}

void DetectiveRoomPanel::PointTheWay() {
  // The file wins whenever it is on the desk, so ArriveBeforeChapter4 activates it before anything
  // points the way.
  UIRoot::Instance()->ShowWeakGuide(m_M4FileObj->ActiveSelf() ? m_M4FileObj.get() : node()->Find(kMapButton));
}
