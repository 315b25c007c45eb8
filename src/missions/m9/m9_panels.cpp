/*
 * Runs the yard, the office and the ice cellar of the ninth mission, with seen paragraphs as the
 * state that the rooms share. The first chat in the cellar ends with a bell that sends the player
 * out to the factory panel. Coming back past the door says S9006, and a second opening of the
 * cellar then counts as the return. The office opens after S9010 and S9019, and its tape goes
 * through two paragraphs, rewinding and rewound, before the screen clears.
 */
#include "missions/m9/m9_panels.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

using script::Say;
using script::SayOnce;
using script::Seen;

namespace {

constexpr int kMissionIndex = 8;
constexpr const char* kCellarVisitsKey = "M9IceCellarPanelOpenCount";
constexpr engine::Seconds kBellLead{0.5F};

constexpr const char* kBodyFound = "S9005";
constexpr const char* kBellRings = "S90051";
constexpr const char* kBackAtDoor = "S9006";
constexpr const char* kSecondLook = "S9008";
constexpr const char* kOfficeRefused = "S9009";
constexpr const char* kForemanHeard = "S9010";
constexpr const char* kOnTheStairs = "S9012";
constexpr const char* kBlockPushed = "S9013";
constexpr const char* kOfficeUnlocked = "S9019";
constexpr const char* kTapeRewinding = "S9022";
constexpr const char* kTapeRewound = "S9023";

// Both halves are needed. The count alone also reaches 2 when the cellar is opened twice without
// the words at the door, and that is not yet the return.
bool IsBackInCellar() { return Seen(kBackAtDoor) && GameDataManager::GetData(kCellarVisitsKey, "") == "2"; }

}  // namespace

void M9OfficePanel::Describe(engine::Type<M9OfficePanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_VideoGo", &M9OfficePanel::m_VideoGo);
  type.Handler("Btn_CameraClick", &M9OfficePanel::Btn_CameraClick);
  type.Handler("Btn_ClosePanel", &M9OfficePanel::Btn_ClosePanel);
}

void M9OfficePanel::Open() {
  M9PanelBase::Open();
  // Picks the tape up where it was left: a rewound tape shows a clear screen at once, and one left
  // rewinding is finished now. An untouched tape waits for a tap.
  if (Seen(kTapeRewound)) {
    m_VideoGo->SetActive(false);
  } else if (Seen(kTapeRewinding)) {
    FinishRewinding();
  }
  GameFactory::ShowInterAd("M9办公室", kRoomAdPoint);
}

void M9OfficePanel::Btn_CameraClick() {
  // The first tap only starts the rewinding; a later one finishes it.
  if (!Seen(kTapeRewinding)) return Say(kTapeRewinding);
  FinishRewinding();
}

void M9OfficePanel::FinishRewinding() {
  // Several paths lead here, so a tape that is already rewound must not speak again.
  if (Seen(kTapeRewound)) return;
  // The last clue of the room can finish the tape before anyone has tapped the screen, and Yuna still has to say
  // where the recorder is.
  std::vector<std::string> paragraphs;
  if (!Seen(kTapeRewinding)) paragraphs.emplace_back(kTapeRewinding);
  paragraphs.emplace_back(kTapeRewound);
  script::SayAll(this, std::move(paragraphs), [this] { m_VideoGo->SetActive(false); });
}

void M9OfficePanel::Btn_ClosePanel() {
  Btn_Close(Guard([] { SayOnce(kOnTheStairs); }));
}

void M9MainPanel::Describe(engine::Type<M9MainPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_officePanel", &M9MainPanel::m_officePanel);
  type.Field("m_StartAnimPanel", &M9MainPanel::m_StartAnimPanel);
  type.Handler("Btn_OpenOffice", &M9MainPanel::Btn_OpenOffice);
}

void M9MainPanel::Open() {
  if (!script::Done("M9StartAnimPanel")) return ShowStartAnim(m_StartAnimPanel);
  PlayMissBgm(kMissionIndex, script::Done("M9冰窖Panel") ? SoundName::dierole_s : SoundName::start_s);
  M9PanelBase::Open();
}

void M9MainPanel::Btn_OpenOffice() {
  // Before S9010 each tap repeats the refusal. After it, one tap says S9019, and the next one
  // opens the office.
  if (!Seen(kForemanHeard)) return Say(kOfficeRefused);
  if (!Seen(kOfficeUnlocked)) return Say(kOfficeUnlocked);
  m_officePanel->Btn_Open();
}

void M9IceCellarOutPanel::Describe(engine::Type<M9IceCellarOutPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Handler("Btn_ClickChat", &M9IceCellarOutPanel::Btn_ClickChat);
}

void M9IceCellarOutPanel::Open() {
  // This paragraph is half of the test in IsBackInCellar, so the cellar does not count as
  // revisited until the door has been opened after S9005.
  if (Seen(kBodyFound)) SayOnce(kBackAtDoor);
  M9PanelBase::Open();
}

void M9IceCellarOutPanel::Btn_ClickChat(const std::string& id) { SayOnce(id); }

void M9IceCellarPanel::Describe(engine::Type<M9IceCellarPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_OutTipGo", &M9IceCellarPanel::m_OutTipGo);
  type.Field("m_TipGo2", &M9IceCellarPanel::m_TipGo2);
  type.Field("m_TipGo3", &M9IceCellarPanel::m_TipGo3);
  type.Field("m_BlockSlide", &M9IceCellarPanel::m_BlockSlide);
  type.Handler("Btn_ClickChat", &M9IceCellarPanel::Btn_ClickChat);
}

void M9IceCellarPanel::Init() {
  M9PanelBase::Init();
  if (IsBackInCellar()) HideTips();
}

void M9IceCellarPanel::Open() {
  M9PanelBase::Open();
  const bool firstVisit = GameDataManager::GetData(kCellarVisitsKey, "").empty();
  // The stored text goes from empty to 1, then to 2, and stays at 2 on later visits. It has to be
  // saved before the test below, which would otherwise still read 1 on the second visit.
  GameDataManager::SaveOperationData(kCellarVisitsKey, firstVisit ? "1" : "2");
  if (IsBackInCellar()) {
    HideTips();
    // A bell that is still to ring would cut this short, so it then follows the bell.
    if (Seen(kBellRings)) SayOnce(kSecondLook);
  }
  if (!IsDone()) SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true);
  SlideBlockIfPushed();
}

void M9IceCellarPanel::ChatEnd() {
  M9PanelBase::ChatEnd();
  // The bell rings after one chat only; once its paragraph has been seen, later chats end quietly.
  if (Seen(kBellRings)) return;
  SoundManager::Instance()->PlayEffect(SoundName::jingdi);
  Invoke(kBellLead, GameFactory::Ahead([this] {
           Say(this, kBellRings, [] {
             // A player who left before the bell and came back past the door is already on the
             // return visit, so the second look follows here. Otherwise the bell drives the player
             // out.
             if (Seen(kBackAtDoor)) return SayOnce(kSecondLook);
             MissionManager::Instance().OpenPanelByName(rooms::kM9FactoryPanel);
           });
         }));
}

void M9IceCellarPanel::Btn_ClickChat(const std::string& id) {
  // The slide is tried after whatever paragraph was tapped. SlideBlockIfPushed looks for S9013
  // itself, so other ids leave the block where it is.
  SayOnce(this, id, [this] { SlideBlockIfPushed(); });
}

void M9IceCellarPanel::HideTips() { SetAllActive({m_OutTipGo, m_TipGo2, m_TipGo3}, false); }

void M9IceCellarPanel::SlideBlockIfPushed() {
  // A clip whose time has reached its length has already moved the block. With the check for a
  // running clip, this lets Open and the chat both call here without starting the slide over.
  const bool isAside = m_BlockSlide->Time() >= m_BlockSlide->Length();
  if (Seen(kBlockPushed) && !isAside && !m_BlockSlide->IsPlaying()) m_BlockSlide->Play();
}
