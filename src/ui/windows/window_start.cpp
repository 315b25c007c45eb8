/*
 * Runs the title screen: its entrance, its decorations, its buttons and the gate before the game.
 * The cover's fade, the car's arrival and the appearance of the buttons follow one another through
 * completion callbacks. Btn_Start leads to NetWorkCheck, which reports a missing network, enters
 * at once if the server time is known, or else waits; during the wait Update looks for the time
 * while a timer leads to ConnectCheck. StartGame is the single way in, and the flags waiting_ and
 * entering_ keep late callbacks from disturbing it.
 */
#include "ui/windows/window_start.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/language.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/init_panel.h"
#include "ui/sound_manager.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"
#include "ui/widgets/spin.h"
#include "ui/windows/notice_windows.h"
#include "ui/windows/transitions.h"
#include "ui/windows/window_cw.h"
#include "ui/windows/window_link.h"
#include "ui/windows/window_more_game.h"

using engine::Ease;
namespace tween = engine::tween;

namespace {

constexpr float kUncoverSeconds = 0.7F;
constexpr float kStepSeconds = 0.5F;
constexpr float kCarStopX = 475;
constexpr float kCarLeaveX = 320;
constexpr float kStripWidth = 1386;
constexpr engine::Seconds kTrafficLightTime{5};
constexpr engine::Seconds kConnectTime{10};
// The key under which WaitForTime starts the timeout and StartGame stops it.
constexpr const char* kConnectCheck = "ConnectCheck";
constexpr int kNoMission = 11;

// A span in which the name is dark, in seconds from the start of the flicker sequence.
struct Outage {
  float from, to;
};
// The spans ascend without overlapping, and the last event, at 5.7, lights the name again, so a
// pass ends with it visible.
constexpr Outage kNameOutages[] = {{2.0F, 2.1F}, {2.4F, 2.5F}, {2.6F, 2.7F}, {4.5F, 4.9F}, {5.4F, 5.5F}, {5.6F, 5.7F}};

}  // namespace

void Window_Start::Describe(engine::Type<Window_Start>& type) {
  type.Base<WindowBase>();
  type.Field("m_SoundImage", &Window_Start::m_SoundImage);
  type.Field("m_SoundSprites", &Window_Start::m_SoundSprites);
  type.Field("m_BgTrans", &Window_Start::m_BgTrans);
  type.Field("m_StartImage", &Window_Start::m_StartImage);
  type.Field("m_NameImage", &Window_Start::m_NameImage);
  type.Field("m_CarImage", &Window_Start::m_CarImage);
  type.Field("m_BtnGroup", &Window_Start::m_BtnGroup);
  type.Field("m_FloatingImage", &Window_Start::m_FloatingImage);
  type.Field("m_RedLightImg", &Window_Start::m_RedLightImg);
  type.Field("m_GreenLightImg", &Window_Start::m_GreenLightImg);
  type.Field("m_GameNameImg", &Window_Start::m_GameNameImg);
  type.Field("m_GameNameImg2", &Window_Start::m_GameNameImg2);
  type.Field("m_StartImg", &Window_Start::m_StartImg);
  type.Field("m_Loadicon", &Window_Start::m_Loadicon);
  type.Field("m_DebugText", &Window_Start::m_DebugText);
  type.Field("m_ClearBtn", &Window_Start::m_ClearBtn);
  type.Field("m_DebugBtn", &Window_Start::m_DebugBtn);
  type.Field("m_inputField", &Window_Start::m_inputField);
  type.Field("m_VerText", &Window_Start::m_VerText);
  type.Handler("Btn_Start", &Window_Start::Btn_Start);
  type.Handler("Btn_SoundClick", &Window_Start::Btn_SoundClick);
  type.Handler("Btn_Shop", &Window_Start::Btn_Shop);
  type.Handler("Btn_MissionDataDelete", &Window_Start::Btn_MissionDataDelete);
  type.Handler("Btn_Link", &Window_Start::Btn_Link);
  type.Handler("Btn_MoreGame", &Window_Start::Btn_MoreGame);
  type.Handler("Btn_OpenDebug", &Window_Start::Btn_OpenDebug);
  type.Handler("Btn_DebugTest", &Window_Start::Btn_DebugTest);
  type.Handler("Btn_StartLvByID", &Window_Start::Btn_StartLvByID);
  type.Handler("Btn_ClearData", &Window_Start::Btn_ClearData);
  type.Handler("Btn_ClearLvData", &Window_Start::Btn_ClearLvData);
  type.Handler("Btn_ShowInterAd", &Window_Start::Btn_ShowInterAd);
  type.Handler("Btn_RewardAd", &Window_Start::Btn_RewardAd);
  type.Handler("Btn_GetIDFA", &Window_Start::Btn_GetIDFA);
  type.Handler("Btn_ShowMaxAd", &Window_Start::Btn_ShowMaxAd);
  type.Handler("Btn_Crash", &Window_Start::Btn_Crash);
}

void Window_Start::Awake() {
  // Start fades this cover away, and the entrance begins when that fade is complete.
  m_FloatingImage->color = engine::Color::Black();
  UIRoot::Instance()->m_SonwCanvas->SetActive(true);
}

void Window_Start::Open() {
  WindowBase::Open();
  Window_IDFA::Offer();
  // The offer is made first, as its outcome decides whether the identifier is requested. The
  // returned value is not used here.
  if (Window_IDFA::WasOffered()) Q_SDK::Tools::GetIdfa();
}

void Window_Start::Start() {
  // The strip and the buttons begin collapsed and transparent, since SceneReady grows the one and
  // then fades in the other.
  m_StartImage->size.x = 0;
  m_BtnGroup->alpha = 0;
  FlickerName();
  tween::Fade(m_FloatingImage, 0, kUncoverSeconds).SetEase(Ease::Linear).OnComplete([this] { DriveIn(); });
  SwitchTrafficLight();

  const int code = GameDataManager::Language();
  // The language code itself is part of both title names, so each supported code needs its own
  // pair of sprites.
  GameFactory::ChangeImageSprite("commtex", m_GameNameImg, "start_title_" + std::to_string(code));
  GameFactory::ChangeImageSprite("commtex", m_GameNameImg2, "start_titlelight_" + std::to_string(code));
  // The start button has just two pictures, so any language other than Simplified Chinese gets the
  // English one.
  GameFactory::ChangeImageSprite("commtex", m_StartImg,
                                 code == language::kSimplifiedChinese ? "start_btn_cn" : "start_btn_en");
  ShowSoundState();

  LogoTransition::DestroyWindow();
  GameAnalysis::SetAccount();
  GameAnalysis::SetUserLevel(1);
  m_ClearBtn->color.a = 0;
  // With every case solved there is no current case left to restart.
  const int chapter = GameDataManager::LastMission();
  // A last mission of 0 hides the button as well; it shows for 1 up to kMissionCount - 1.
  m_ClearBtn->node()->SetActive(chapter > 0 && chapter < kMissionCount);
  if (UIRoot::Instance()->IsPad) UIRoot::Instance()->ShowPadBorad();
  m_VerText->SetText("Ver:" + Q_SDK::Tools::GetAppVersion() + "_" + Q_SDK::Tools::GetAppVersionCode());
  m_DebugBtn->SetActive(false);
}

void Window_Start::FlickerName() {
  const engine::Tween flicker = tween::Sequence(this).SetLoops(-1);
  for (const Outage outage : kNameOutages) {
    flicker.InsertCallback(outage.from, [this] { m_NameImage->color.a = 0; });
    flicker.InsertCallback(outage.to, [this] { m_NameImage->color.a = 1; });
  }
}

void Window_Start::DriveIn() {
  // If StartGame has already run by the time the cover is gone, the car is on its way out and must
  // not be pulled back in.
  if (entering_) return;
  SoundManager::Instance()->PlayEffect(SoundName::stopcar_e);
  tween::MoveX(m_CarImage, kCarStopX, kStepSeconds).SetEase(Ease::OutExpo).OnComplete([this] { SceneReady(); });
}

void Window_Start::SceneReady() {
  SoundManager::Instance()->PlayBGMAsync(SoundName::Home_s, true);
  // Only the width grows, to 1386; the buttons wait until the strip is fully open.
  tween::Size(m_StartImage, {kStripWidth, m_StartImage->size.y}, kStepSeconds).OnComplete([this] {
    tween::Fade(m_BtnGroup, 1, kStepSeconds);
    tween::Fade(m_ClearBtn, 1, kStepSeconds);
  });
}

void Window_Start::SwitchTrafficLight() {
  // TrafficLightShow holds what red will do at this switch. It starts as true, so the first call
  // lights red and the next, five seconds later, green.
  m_RedLightImg->node()->SetActive(TrafficLightShow);
  m_GreenLightImg->node()->SetActive(!TrafficLightShow);
  TrafficLightShow = !TrafficLightShow;
  Invoke(kTrafficLightTime, [this] { SwitchTrafficLight(); });
}

void Window_Start::Btn_Start() {
  SoundManager::PlayClick();
  NetWorkCheck();
}

// The network is tested before the time, so a player who is offline is turned back even if the
// server time was fetched earlier.
void Window_Start::NetWorkCheck() {
  if (!Q_SDK::GetServerTime::HaveNetWork()) {
    GameAnalysis::NetWorkError();
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowNoNetWork({});
  } else if (GameManager::Instance().IsGetServerTime) {
    StartGame();
  } else {
    WaitForTime();
  }
}

// Begins a wait, both after the first press and after each retry from the error box.
void Window_Start::WaitForTime() {
  waiting_ = true;
  // The cover takes hits and the load icon shows until StartGame resets both.
  m_FloatingImage->hit = true;
  m_Loadicon->SetActive(true);
  // The spin is made once and kept, so retries do not stack several tweens on the same icon.
  if (!tweener) tweener = Spin(m_Loadicon, 1);
  Invoke(kConnectCheck, kConnectTime, [this] { ConnectCheck(); });
}

// Runs when ten seconds have passed without StartGame stopping the timer. waiting_ stays true, so
// Update can still enter the game while the error box is open.
void Window_Start::ConnectCheck() {
  GameAnalysis::ConnectError();
  Window_CW* box = Window_CW::OpenWindow();
  if (!box) return;
  box->ShowConntSeverError(Guard([this] {
    // The time may have arrived while the box was open, and Update has then entered the game; a
    // retry after that must not begin another wait.
    if (entering_) return;
    GameManager::Instance().GetServerTime();
    WaitForTime();
  }));
}

void Window_Start::Update() {
  // Without waiting_, a time that is already known would enter the game before start is pressed.
  // StartGame clears the flag, so one wait enters once.
  if (waiting_ && GameManager::Instance().IsGetServerTime) StartGame();
}

// Reached from NetWorkCheck, from Update and from the developer panel, so it clears the signs of
// waiting whether or not a wait took place.
void Window_Start::StartGame() {
  Stop(kConnectCheck);
  waiting_ = false;
  entering_ = true;
  GameAnalysis::ConnectOK();
  m_FloatingImage->hit = false;
  m_Loadicon->SetActive(false);
  tweener.Pause();
  UIRoot::Instance()->m_SonwCanvas->SetActive(false);
  // Ends a drive-in still under way; otherwise two tweens would pull the car towards 475 and 320
  // at the same time.
  tween::Kill(m_CarImage);
  tween::MoveX(m_CarImage, kCarLeaveX, kStepSeconds).SetEase(Ease::InExpo);
  GameDataManager::InitMissinData(kNoMission);
  // The title is destroyed in the panel's callback, not before it. The callback captures nothing
  // and fetches UIRoot when it runs.
  InitPanel::Instance()->ShowPanel([] {
    UIRoot* root = UIRoot::Instance();
    root->SetUIRectMask2DEnabled(!root->m_IsShowAllImage);
    root->m_GameRectMask2D->SetEnabled(!GameDataManager::IsNarrativeOk());
    DestroyWindow();
  });
}

void Window_Start::ShowSoundState() {
  // Needs two sprites, on at 0 and off at 1; at() throws if the list is shorter.
  m_SoundImage->sprite = m_SoundSprites.at(GameDataManager::IsOpenSound() ? 0 : 1);
}

void Window_Start::Btn_SoundClick() {
  // Requested before the toggle, so this click goes by the old setting.
  SoundManager::PlayClick();
  SoundManager::Instance()->ToggleSound();
  ShowSoundState();
  // With sound off at the start there is nothing to resume.
  SoundManager::Instance()->PlayBGMAsync(SoundName::Home_s, true);
}

void Window_Start::Btn_Shop() { Window_Store::OpenOn(kTipTab); }

void Window_Start::Btn_MissionDataDelete() {
  Window_CW::OpenWindow()->ShowMissionDataDelete([] {
    // Runs only after both confirmations. The case in play is the one after the last mission: with
    // 3 stored, case 4 is cleared and 3 is stored again. Passing false keeps the case unlocked and
    // the tips intact.
    Window_CW::OpenWindow()->ShowMissionDataDelete2([] { Btn_ClearLvData(GameDataManager::LastMission() + 1, false); });
  });
}

void Window_Start::Btn_Link() {
  SoundManager::PlayClick();
  Window_Link::OpenWindow();
}

void Window_Start::Btn_MoreGame() {
  SoundManager::PlayClick();
  Window_MoreGame::OpenWindow();
}
