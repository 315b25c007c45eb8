/*
 * Draws the office for the chapter the player has reached and routes its buttons. Open prepares
 * the room, GoProcess then lays out the map and starts the story step, and Update swaps the gift
 * for its countdown. Several side buttons ask Reminds, or test IsRingBell themselves, so that a
 * ringing phone or a waiting broadcast is attended to first. A case goes from Btn_ClickTest,
 * through an unlock window where one is needed, to StartMission, whose callback hides the map and
 * closes the room.
 */
#include "investigation/detective_room_panel.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/extension.h"
#include "engine/engine.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "investigation/window_case_back.h"
#include "investigation/window_common.h"
#include "missions/script.h"
#include "sdk/game_tools.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/widgets/ui_image_animation.h"
#include "ui/windows/window_end.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_link.h"
#include "ui/windows/window_more_game.h"
#include "ui/windows/window_start.h"
#include "ui/windows/window_unlock_tip.h"

namespace tween = engine::tween;
using enum MissionName;

namespace {

constexpr float kTitleScrollEnd = -132;
constexpr float kTitleScrollTime = 5;
constexpr float kChapterShakePause = 2;
constexpr float kGiftShakePause = 1.5F;
constexpr float kEndFade = 0.5F;
constexpr int kCreditsPage = 1;
constexpr int kLinksPage = 2;
constexpr int kTapsToTitle = 6;

engine::Tween Fidget(engine::Node* node, float pause) {
  constexpr float kTime = 0.5F;
  constexpr engine::Vec2 kStrength{5, 3};
  constexpr int kVibrato = 50;
  return tween::Sequence(node)
      .Insert(pause, tween::Shake(node, kTime, kStrength, kVibrato).SetEase(engine::Ease::Linear))
      .SetLoops(-1);
}

// Rewound first, or the node would stay where the shake had thrown it.
void StopFidget(const engine::Tween& fidget) {
  fidget.Rewind();
  fidget.Kill();
}

// Only the current chapter's button takes clicks. The node is activated either way, so a caller
// that wants it hidden must do that afterwards.
void ShowChapterButton(engine::Image* button, bool current) {
  constexpr float kCurrentSize = 40;
  constexpr float kPastSize = 30;
  constexpr engine::Color kInk{35 / 255.0F, 51 / 255.0F, 51 / 255.0F, 1};
  constexpr float kPastAlpha = 80 / 255.0F;
  auto* label = ExtendClass::GetComponent<engine::Text>(button->node(), "Text");
  label->fontSize = current ? kCurrentSize : kPastSize;
  label->color = current ? kInk : kInk.WithAlpha(kPastAlpha);
  button->hit = current;
  button->node()->Find("Current")->SetActive(current);
  button->node()->SetActive(true);
}

}  // namespace

void DetectiveRoomPanel::Describe(engine::Type<DetectiveRoomPanel>& type) {
  using Self = DetectiveRoomPanel;
  type.Base<PanelBase>();
  type.Field("mapImage", &Self::mapImage);
  type.Field("m_PhoneImage", &Self::m_PhoneImage);
  type.Field("m_PhoneAnimObj", &Self::m_PhoneAnimObj);
  type.Field("m_MissionStartBtns", &Self::m_MissionStartBtns);
  type.Field("m_RingBell", &Self::m_RingBell);
  type.Field("m_OpnePhoenBtnObj", &Self::m_OpnePhoenBtnObj);
  type.Field("m_NewspaperPanel", &Self::m_NewspaperPanel);
  type.Field("m_Newspaper", &Self::m_Newspaper);
  type.Field("m_GiftTimeText", &Self::m_GiftTimeText);
  type.Field("m_GiftImage", &Self::m_GiftImage);
  type.Field("m_PhoneImageAnim", &Self::m_PhoneImageAnim);
  type.Field("m_MusicTextImage", &Self::m_MusicTextImage);
  type.Field("m_MusicBtnImage", &Self::m_MusicBtnImage);
  type.Field("m_StartTextImg", &Self::m_StartTextImg);
  type.Field("m_MoreTextImg", &Self::m_MoreTextImg);
  type.Field("m_GiftTextImg", &Self::m_GiftTextImg);
  type.Field("m_InfoTextImg", &Self::m_InfoTextImg);
  type.Field("m_CaseBackImg", &Self::m_CaseBackImg);
  type.Field("m_M4FileObj", &Self::m_M4FileObj);
  type.Field("m_M10ShowImage", &Self::m_M10ShowImage);
  type.Handler("Btn_PhoneClick", &Self::Btn_PhoneClick);
  type.Handler("Btn_OpenMap", &Self::Btn_OpenMap);
  type.Handler("Btn_CloseMap", &Self::Btn_CloseMap);
  type.Handler("Btn_ClickTest", &Self::Btn_ClickTest);
  type.Handler("Btn_OpenNewsParer", &Self::Btn_OpenNewsParer);
  type.Handler("Btn_CloseNewsPaper", &Self::Btn_CloseNewsPaper);
  type.Handler("Btn_OnOffLight", &Self::Btn_OnOffLight);
  type.Handler("Btn_MoreGame", &Self::Btn_MoreGame);
  type.Handler("Btn_NextBGM", &Self::Btn_NextBGM);
  type.Handler("Btn_Caseback", &Self::Btn_Caseback);
  type.Handler("Btn_GetGift", &Self::Btn_GetGift);
  type.Handler("Btn_Like", &Self::Btn_Like);
  type.Handler("Btn_BackStartWindow", &Self::Btn_BackStartWindow);
}

MissionName DetectiveRoomPanel::Chapter() { return static_cast<MissionName>(GameDataManager::LastMission()); }

void DetectiveRoomPanel::Awake() {
  // Kept in a field so that Btn_NextBGM can send the title back to the start of its scroll.
  m_Tweener =
      tween::LocalMoveX(m_MusicTextImage, kTitleScrollEnd, kTitleScrollTime).SetEase(engine::Ease::Linear).SetLoops(-1);
}

void DetectiveRoomPanel::Open() {
  MarkOpen();
  Window_Common::CloseWindow();
  GameManager::Instance().IsGameStart = false;
  SoundManager::Instance()->PlayDetectiveBGM();
  // In the fourth chapter the file on the desk takes the place of the start label.
  m_M4FileObj->SetActive(Chapter() == Mission4);
  m_StartTextImg->node()->SetActive(Chapter() != Mission4);
  // These two chapters open with the phone already ringing. RunStoryStep only enables the phone
  // button for them, so the bell has to be set off here.
  if (Chapter() == Mission1 || Chapter() == Mission3) {
    const bool answered =
        Chapter() == Mission1 ? GameDataManager::IsGuideOk() : GameDataManager::GetGuideData("M3Start");
    answered ? m_RingBell->SetActive(false) : ShowRingBell();
  }
  ShowLabels();
  UIRoot::Instance()->m_GameRectMask2D->SetEnabled(false);
}

void DetectiveRoomPanel::ShowLabels() {
  // The number becomes the end of the sprite's name: language 1 loads "gift_1", "start_1" and
  // "caseBack_1".
  const std::string language = std::to_string(GameDataManager::Language());
  GameFactory::ChangeImageSprite("commtex", m_GiftTextImg, "gift_" + language);
  GameFactory::ChangeImageSprite("commtex", m_StartTextImg, "start_" + language);
  GameFactory::ChangeImageSprite("commtex", m_CaseBackImg, "caseBack_" + language);
  // The side labels stay hidden until the opening guide is done.
  SetAllActive({m_MoreTextImg, m_GiftTextImg->node(), m_InfoTextImg, m_CaseBackImg->node()},
               GameDataManager::IsGuideOk());
}

void DetectiveRoomPanel::GoProcess() {
  AssetBundleManager::Instance().UnloadMission();
  UIRoot::Instance()->m_GameRectMask2D->SetEnabled(false);
  LayOutChapters();
  // Hidden before the story step runs, because the steps that need the phone turn it on again.
  m_OpnePhoenBtnObj->SetActive(false);
  RunStoryStep();
}

void DetectiveRoomPanel::LayOutChapters() {
  const int current = GameDataManager::LastMission();
  for (int index = 0; index < std::ssize(m_MissionStartBtns); ++index) {
    engine::Image* button = m_MissionStartBtns[index];
    index == current ? HighlightChapter(index) : ShowChapterButton(button, false);
    // The fifth case begins at the third one's hospital; its own place turns up halfway through.
    const bool undiscovered = static_cast<MissionName>(index) == Mission5 && !GameDataManager::GetGuideData("M5Start");
    const bool testing = GameDataManager::Instance().IsDebugTest;
    // Has to follow the calls above, which both activate the node. With current at 3, buttons 0 to
    // 3 show, less an undiscovered one; debug mode shows them all and makes them clickable.
    button->node()->SetActive(testing || (index <= current && !undiscovered));
    if (testing) button->hit = true;
  }
}

void DetectiveRoomPanel::HighlightChapter(int index) {
  engine::Image* button = m_MissionStartBtns.at(index);
  ShowChapterButton(button, true);
  // There is one shake for the whole map, so the previous button's is stopped before another
  // starts.
  StopFidget(seqDOTween);
  seqDOTween = Fidget(button->node(), kChapterShakePause);
}

void DetectiveRoomPanel::Update() {
  const bool ready = GameDataManager::IsSignToday();
  if (!ready) {
    StopFidget(giftShake_);
    const std::string countdown = Quorvia::SDK::Tools::FormatTime(GameDataManager::RemainSignTime());
    // Update runs each frame, while the text is set only when the countdown reads differently.
    if (countdown != m_GiftTimeText->GetText()) m_GiftTimeText->SetText(countdown);
  } else if (!giftShake_) {
    giftShake_ = Fidget(m_GiftImage, kGiftShakePause);
  }
  m_GiftImage->SetActive(ready);
  m_GiftTimeText->node()->SetActive(!ready);
}

void DetectiveRoomPanel::Btn_OpenMap() {
  UIRoot::Instance()->HideWeakGuide();
  // Reminds also plays the click, so it is called before any of the other choices.
  if (Reminds()) return;
  if (Chapter() == Mission4) return OpenCaseFile();
  // Until the fifth case's own place is discovered its button is hidden, so the third one is
  // highlighted in its stead.
  if (Chapter() == Mission5 && !GameDataManager::GetGuideData("M5Start")) HighlightChapter(static_cast<int>(Mission3));
  // Past the last case there is nothing to choose on the map, and the end window opens behind a
  // fade instead.
  if (GameDataManager::LastMission() < kMissionCount) return mapImage->SetActive(true);
  UIRoot::Instance()->ShowBlackEx(kEndFade, [] {
    UIRoot::Instance()->RemoveMissionMasks();
    Window_End::OpenWindow()->OpenTyep(kLinksPage);
    UIRoot::Instance()->HideBlackEx(kEndFade);
  });
}

// The fourth case is a file on the desk, and its first half is free.
void DetectiveRoomPanel::OpenCaseFile() {
  const auto start = Guard([this] { Btn_ClickTest(static_cast<int>(Mission4)); });
  // On the first visit the paragraph is spoken and the case then starts from its callback. Later
  // the unlock window comes up only when S6144 has been seen and the case is still locked.
  if (!script::Seen("S6156")) return script::Say(this, "S6156", start);
  if (!script::Seen("S6144") || GameDataManager::IsMissionUnLock(Mission4)) return start();
  Window_M4UnlockTip::OpenWindow()->OnOpenAction = start;
}

void DetectiveRoomPanel::Btn_CloseMap() { SoundManager::PlayClick(); }

void DetectiveRoomPanel::Btn_ClickTest(int index) {
  SoundManager::PlayClick();
  UIRoot::Instance()->HideWeakGuide();
  // In the fifth chapter every button leads to the fifth case, including the third one that stands
  // in for it.
  const auto mission = Chapter() == Mission5 ? Mission5 : static_cast<MissionName>(index);
  const auto start = Guard([this, mission] { StartMission(static_cast<int>(mission)); });
  GameDataManager::Instance().IsRole2Main = mission == Mission3;
  // Cases before the fifth start without this check; the fourth has its own in OpenCaseFile.
  if (mission < Mission5 || GameDataManager::IsMissionUnLock(mission)) return start();
  Window_UnlockTipBase::OpenFor(mission)->OnOpenAction = [start, mission] {
    start();
    WindowManager::Instance()->DestroyWindow(Window_UnlockTipBase::NameOf(mission));
  };
}

void DetectiveRoomPanel::StartMission(int index) {
  // Handed to the game manager instead of being run here, so the room stays up until the manager
  // calls it.
  const auto leave = Guard([this] {
    mapImage->SetActive(false);
    Close();
  });
  GameManager::Instance().StartMission(index, leave, false);
}

void DetectiveRoomPanel::ClickPhone() { script::Say("S5004"); }

void DetectiveRoomPanel::ClickRadio() { script::Say("S10002"); }

// Clicks, and says whether the story has to be attended to first.
bool DetectiveRoomPanel::Reminds() {
  SoundManager::PlayClick();
  // The phone goes before the radio when both are waiting.
  if (IsRingBell) {
    ClickPhone();
  } else if (IsOnlyClickRadio) {
    ClickRadio();
  }
  return IsRingBell || IsOnlyClickRadio;
}

// Opens a page of the end window; m_NewspaperPanel is shown by the story in ChatFinish.
void DetectiveRoomPanel::Btn_OpenNewsParer() {
  if (!Reminds()) Window_End::OpenWindow()->OpenTyep(kCreditsPage);
}

void DetectiveRoomPanel::Btn_MoreGame() {
  if (!Reminds()) Window_MoreGame::OpenWindow();
}

void DetectiveRoomPanel::Btn_GetGift() {
  if (!Reminds()) Window_Gift::OpenWindow();
}

void DetectiveRoomPanel::Btn_Like() {
  if (!Reminds()) Window_Link::OpenWindow();
}

void DetectiveRoomPanel::Btn_Caseback() {
  SoundManager::PlayClick();
  // Only the phone holds this button back; the case files still open while the radio is waiting.
  if (IsRingBell) return ClickPhone();
  Window_CaseBack::OpenWindow();
}

void DetectiveRoomPanel::Btn_NextBGM() {
  SoundManager::PlayClick();
  // Reminds cannot be used here, since this is the very button that a waiting broadcast needs. In
  // the tenth chapter the click plays the broadcast until M10Start is saved; otherwise it changes
  // the track.
  if (IsRingBell) return ClickPhone();
  if (IsOnlyClickRadio && Chapter() == Mission10 && !GameDataManager::GetGuideData("M10Start")) return PlayBroadcast();
  SoundManager::Instance()->PlayNextDetectiveBGM();
  m_Tweener.Restart();
}

void DetectiveRoomPanel::Btn_CloseNewsPaper() {
  SoundManager::PlayClick();
  m_NewspaperPanel->SetActive(false);
}

void DetectiveRoomPanel::Btn_OnOffLight() {
  SoundManager::PlayClick();
  IsLightOn = !IsLightOn;
}

void DetectiveRoomPanel::Btn_BackStartWindow() {
  SoundManager::PlayClick();
  // The first five taps only count and the sixth opens the title. The taps are not timed, so they
  // need not be close together.
  if (++backClickCount < kTapsToTitle) return;
  backClickCount = 0;
  UIRoot::Instance()->HideWeakGuide();
  Window_Start::OpenWindow();
  node()->SetActive(false);
}
