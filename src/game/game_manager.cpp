/*
 * Brings the game up, starts and leaves missions, and reacts when the app is paused or resumed.
 * Awake leads through LoadBundles to Init, which sets up the saved data and begins polling for the
 * server time. Three flags gate the rest: LoadAssetBundlOk after loading, IsGetServerTime once the
 * time has arrived, and IsGameStart when a mission is shown. Update needs the last two. Pausing
 * needs the first two, and with the third also schedules reminders, which resuming cancels.
 */
#include "game/game_manager.h"

#include <fmt/format.h>

#include <array>

#include "core/assets/asset_bundle_manager.h"
#include "core/delay_call_action.h"
#include "core/log.h"
#include "core/notification_center.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "investigation/detective_room_panel.h"
#include "missions/mission_manager.h"
#include "sdk/game_tools.h"
#include "sdk/local_notification.h"
#include "sdk/tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/init_panel.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace {

using Clock = Quorvia::SDK::Tools;

constexpr int kRatingGold = 5;
constexpr int kLeastRatingSeconds = 5;
constexpr float kClickReportDelay = 0.5F;

// The value serves as notification id, as index into kReminderEvents and as number of the text, so
// enum and table must stay in step: kGiftReady is id 3, slot 3 and "NT003".
enum Reminder { kAnalysisDone = 1, kHpFull, kGiftReady, kTwoDays, kThreeDays, kOneWeek };

constexpr std::array<const char*, kOneWeek + 1> kReminderEvents{"其他",
                                                                "通知唤醒_线索分析完成",
                                                                "通知唤醒_体力已恢复满",
                                                                "通知唤醒_登录奖励可领取",
                                                                "通知唤醒_48小时",
                                                                "通知唤醒_72小时",
                                                                "通知唤醒_168小时"};

void Remind(Reminder id, std::int64_t delay_seconds) {
  const std::string text = LanguageManager::GetText(fmt::format("NT{:03}", static_cast<int>(id)));
  LocalNotification::SendNotification(id, delay_seconds, "", text);
}

void OnReminderClicked(int id) {
  Log::i(fmt::format("============OnNotificationClick======================:{}", id), true);
  // Ids outside 1 to 6 go to slot 0. The test comes before the cast, which would turn a negative
  // id into a huge index.
  const char* event = kReminderEvents[id >= kAnalysisDone && id <= kOneWeek ? static_cast<size_t>(id) : 0];
  // The pointer refers to a string literal, so it is still valid when the delayed call runs.
  DelayCallAction::Instance()->DelayStart(kClickReportDelay, [event] { GameAnalysis::NotificationPlayEvent(event); });
}

engine::Ref<GameManager>& Current() { return engine::Global<engine::Ref<GameManager>>(); }

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
  type.Field("m_GameChannel", &GameManager::m_GameChannel);
  type.Field("config", &GameManager::config);
}

// There is no null test here: Awake must have run. Code that may come earlier asks Exists first.
GameManager& GameManager::Instance() { return *Current(); }
bool GameManager::Exists() { return Current() != nullptr; }

void GameManager::Awake() {
  IsGameStart = false;
  // Set before loading begins, so that whatever the routine reaches can use Instance.
  Current() = this;
  StartRoutine(LoadBundles());
}

void GameManager::Start() { LocalNotification::SetOnNotificationClick(OnReminderClicked); }

engine::Routine GameManager::LoadBundles() {
  co_await AssetBundleManager::Instance().Init();
  // On failure there is a log line and no more: Init does not run, so the saved data is not set up
  // from here and the server time is not asked for.
  AssetBundleManager::Instance().LoadABAsync(FixedBundleNames(), Guard([this] { Init(); }),
                                             [] { Log::e("== 初始加载AB失败!"); });
}

void GameManager::Init() {
  // Parsed while the rest starts up.
  LanguageManager::Instance().Preload();
  GameDataManager::Init();
  GameDataManager::SaveSetting("Mission0", "1");
  GetServerTime();
  LoadAssetBundlOk = true;
}

void GameManager::GetServerTime() { StartRoutine(WaitForTime()); }

engine::Routine GameManager::WaitForTime() {
  while (!Q_SDK::Tools::IsGetServerTime()) co_await engine::Frames{1};
  const std::int64_t now = Q_SDK::Tools::GetNowTimeStamp();
  // Keeps the server time at which RealTime was 0, so adding RealTime later gives the present: a
  // reading of 1000 at 12.7 is stored as 988.
  GameDataManager::Instance().ServerTime = now - static_cast<std::int64_t>(engine::RealTime());
  ServerBackInfo(now);
  // Set last, so code that tests it finds the time data and first-launch values in place.
  IsGetServerTime = true;
}

void GameManager::ServerBackInfo(std::int64_t now) {
  Log::i(fmt::format("-----ServerBackInfo 时间:------ {}   [{}]", now, Clock::GetDateTime(now).ToString()), true);
  GameDataManager::InitTimeData();
  // Later calls stop here after refreshing the time data; without this, each launch would put HP,
  // gold and tips back to their starting values.
  if (GameDataManager::GetSetttingData("SaveInstallTime", false)) return;

  const DefaultValue values = GetDefaultValue(m_GameChannel);
  GameDataManager::SetMaxAnalyzeQueue(values.m_MaxAnalyzeQueue);
  GameDataManager::SaveSetting("InstallTime", std::to_string(now));
  GameDataManager::SaveSetting("SaveInstallTime", "1");
  GameDataManager::SetHP(values.m_HP);
  GameDataManager::SetGold(values.m_Gold);
  GameDataManager::SetTipNum(values.m_TipNum);
  GameDataManager::SetIsOpenSound(values.m_IsOpenSound);
}

DefaultValue GameManager::GetDefaultValue(GameChannel channel) const {
  // The first row for the channel wins; a channel without one gets a default-built DefaultValue.
  const auto row = std::ranges::find(config, channel, &DefaultValue::channel);
  return row == config.end() ? DefaultValue() : *row;
}

void GameManager::Update() {
  if (IsGameStart && IsGetServerTime) GameDataManager::Instance().Update(engine::DeltaTime());
}

void GameManager::StartMission(int mission_index, engine::Action shown, bool isCaseBack) {
  // Until the guide is done, entering mission 0 repeats the first-launch setup, which does nothing
  // more once SaveInstallTime is stored.
  if (mission_index == 0 && !GameDataManager::IsGuideOk()) ServerBackInfo(Q_SDK::Tools::GetNowTimeStamp());
  // The tick has not been running in the hub.
  if (IsGetServerTime) GameDataManager::InitTimeData();
  GameDataManager::Instance().isCaseBackGame = isCaseBack;
  GameDataManager::InitMissinData(mission_index);
  MissionManager::Instance().OpenMission(static_cast<MissionName>(mission_index),
                                         Guard([this, shown = std::move(shown)] {
                                           ShowMission();
                                           engine::Call(shown);
                                         }));
}

void GameManager::ShowMission() {
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::CoseGuessReason);
  InitPanel::Instance()->m_DetectivePanel->Close();
  WindowManager* windows = WindowManager::Instance();
  for (const WindowName name :
       {WindowName::Window_M4UnlockTip, WindowName::Window_M5UnlockTip, WindowName::Window_M6UnlockTip,
        WindowName::Window_M7UnlockTip, WindowName::Window_M8UnlockTip, WindowName::Window_M9UnlockTip,
        WindowName::Window_M10UnlockTip, WindowName::Window_Analyze}) {
    windows->DestroyWindow(name);
  }
  UIRoot* root = UIRoot::Instance();
  root->SetUIRectMask2DEnabled(true);
  root->m_GameRectMask2D->SetEnabled(true);
  if (root->m_IsShowAllImage) root->m_AllMaskImage->node()->SetActive(true);
  windows->OpenWindow(WindowName::Window_Common);
  IsGameStart = true;
  MissionManager::Instance().OpenPanelByName(MissionManager::kMainPanel);
}

void GameManager::BackToStart() {
  MissionManager::Instance().CloseMissionNow();
  WindowManager::Instance()->CloseWindow(WindowName::Window_Common);
  WindowManager::Instance()->OpenWindow(WindowName::Window_Start);
}

void GameManager::GameTimeScale(float scale) {
  engine::SetTimeScale(scale);
  SoundManager::Instance()->SetPitch(scale);
}

void GameManager::OnApplicationPause(bool paused) {
  // Both branches use the saved data and the clock, so neither runs until both are there.
  if (!LoadAssetBundlOk || !IsGetServerTime) return;
  if (paused) {
    // The time is noted just for a pause during a rating; PayRatingReward reads 0 as never having
    // left.
    if (isAppraiseing) outTime = Clock::Timestamp();
    SendLocalNotification();
    SoundManager::Instance()->PauseBGM();
    return;
  }
  GameDataManager::InitTimeData();
  PayRatingReward();
  if (IsGameStart) CleanNotification();
  SoundManager::Instance()->PlayBGM();
}

// The store cannot say whether the player rated the game, so having stayed there a while has to do.
void GameManager::PayRatingReward() {
  if (!isAppraiseing || GameDataManager::IsAppraise()) return;
  // Leaving at 100 and returning at 105 pays nothing; returning at 106 pays.
  if (outTime == 0 || Clock::Timestamp() - outTime <= kLeastRatingSeconds) return;
  // This mark is what stops a second payment on the next return, since isAppraiseing is not
  // cleared here.
  GameDataManager::SetIsAppraise(true);
  GameDataManager::SetGold(GameDataManager::Gold() + kRatingGold);
  UIRoot::Instance()->ShowFloatingText(LanguageManager::Format("110", {std::to_string(kRatingGold)}));
  WindowManager::Instance()->CloseWindow(WindowName::Window_Store);
  WindowManager::Instance()->CloseWindow(WindowName::Window_Appraise);
}

void GameManager::SendLocalNotification() {
  if (!IsGameStart || !IsGetServerTime) return;
  if (const CluePtr clue = GameDataManager::GetAnalyzeingLeastFinishTime()) {
    Remind(kAnalysisDone, clue->ReasoningFinishTime - Clock::Timestamp());
  }
  if (const std::int64_t missing = GameDataManager::maxHp - GameDataManager::HP(); missing > 0) {
    // Three points missing at 300 seconds each give 900; time already spent on the current point
    // is not taken off. Full HP sends nothing.
    Remind(kHpFull, GameDataManager::resumeHpTime * missing);
  }
  if (const std::int64_t wait = GameDataManager::RemainSignTime(); wait > 0) Remind(kGiftReady, wait);
  // These three do not depend on the player's progress; CleanNotification withdraws them on
  // return.
  Remind(kTwoDays, 2 * kSecondsPerDay);
  Remind(kThreeDays, 3 * kSecondsPerDay);
  Remind(kOneWeek, 7 * kSecondsPerDay);
}

void GameManager::CleanNotification() {
  // Covers the whole enum, sent or not, so its values must stay consecutive with kOneWeek last.
  for (int id = kAnalysisDone; id <= kOneWeek; ++id) LocalNotification::CancelNotification(id);
}
