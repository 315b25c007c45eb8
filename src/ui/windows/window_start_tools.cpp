// The title's tools: deleting progress, and the developer panel.

#include "ads/ad_manager.h"
#include "ads/max/app_lovin_bridge.h"
#include "core/storage/file_manager.h"
#include "core/text.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "platform/log.h"
#include "sdk/game_tools.h"
#include "sdk/tools.h"
#include "ui/ui_root.h"
#include "ui/windows/window_start.h"

namespace {

using Data = GameDataManager;

constexpr int kDeveloperTaps = 2;
constexpr int kPlayerTaps = 50;

// The amounts that Btn_ClearData gives a player who starts over.
constexpr int kResetQueue = 2;
constexpr int kResetHp = 60;
constexpr int kResetGold = 150;
constexpr int kResetTips = 5;

void DeleteAllMissionFiles() {
  for (int number = 1; number <= kMissionCount; ++number) Data::DeleteMissionFiles(ToString(MissionOfNumber(number)));
}

// Puts the player back in front of the given case. For 4, its files go, the last mission becomes 3
// and "OK_3" is set to "0". With lockAgain the case's unlock entry is reset too, which is the
// entry Window_UnlockTipBase::Btn_Unlock reads before it charges.
void ResetMission(int number, bool lockAgain) {
  const std::string name = ToString(MissionOfNumber(number));
  Data::DeleteMissionFiles(name);
  Data::SetLastMission(number - 1);
  if (lockAgain) Data::SaveSetting(name + "Unlock", "0");
  Data::SaveSetting("OK_" + std::to_string(number - 1), "0");
  Data::SaveGuideData("GuideOK");
}

void ResetEverything() {
  DeleteAllMissionFiles();
  Data::ClearSetting();
  // Set after the settings are cleared, and to Simplified Chinese whatever the device uses;
  // Btn_ClearData takes the system's language instead.
  Data::SetLanguage(language::kSimplifiedChinese);
}

}  // namespace

void Window_Start::Btn_ClearLvData(int index, bool isClearTip) {
  // An index out of range is turned away before anything is deleted.
  if (index < 0 || index > kMissionCount) return;
  // Saving "GuideOK" would write a loaded case's files back.
  Data::UnloadMissionData();
  FileManager::DeleteFile("Guide");
  // isClearTip decides three things: whether this file goes, whether the tip data is cleared
  // below, and whether a single case is locked again.
  if (isClearTip) FileManager::DeleteFile("GameTips");
  FileManager::DeleteFile("SayChatData");
  Data::ClearGuide();
  if (index == 0) {
    ResetEverything();
  } else {
    ResetMission(index, isClearTip);
  }
  if (isClearTip) Data::ClearGameTipData();
  Data::ClearSayChatData();
}

void Window_Start::Btn_ClearLvData(int index) { Btn_ClearLvData(index, true); }

void Window_Start::Btn_ClearData() {
  for (const char* file : {"TipConsume", "Guide", "SayChatData", "Setting"}) FileManager::DeleteFile(file);
  DeleteAllMissionFiles();
  Data::InitSettingData();
  // The flag is read after the settings file is deleted and the settings are set up anew. If it
  // still reads as set, the starting amounts below are not written.
  if (Data::GetSetttingData("SaveInstallTime", false)) return;
  Data::SetMaxAnalyzeQueue(kResetQueue);
  Data::SaveSetting("InstallTime", std::to_string(Quorvia::SDK::Tools::Timestamp()));
  Data::SaveSetting("SaveInstallTime", "1");
  Data::SetHP(kResetHp);
  Data::SetGold(kResetGold);
  Data::SetTipNum(kResetTips);
  Data::SetIsOpenSound(true);
  Data::Instance().IsShowAd = true;
  Data::SetLanguage(LanguageManager::GetSystemLanguage());
}

void Window_Start::Btn_OpenDebug() {
  // The press that reaches the limit opens the panel: the second in a development build, the
  // fiftieth otherwise. The count then starts again from 0.
  if (++touchCount1 < (Q_SDK::Tools::IsDev() ? kDeveloperTaps : kPlayerTaps)) return;
  touchCount1 = 0;
  m_DebugBtn->SetActive(true);
}

void Window_Start::Btn_DebugTest() {
  // A reference, so the flip changes the shared flag itself and not a copy.
  bool& debugging = Data::Instance().IsDebugTest;
  debugging = !debugging;
  m_DebugText->SetText(debugging ? "调试模式已开启" : "调试模式已关闭");
  UIRoot::Instance()->m_DebugText->node()->SetActive(debugging);
}

void Window_Start::Btn_StartLvByID() {
  const std::optional<int> mission = text::ParseInt(m_inputField->GetText());
  // Text without a number is ignored, as is a number below 0 or from kMissionCount upwards. What
  // is typed becomes the last mission, so 3 stands for being on case 4.
  if (!mission || *mission < 0 || *mission >= kMissionCount) return;
  Data::SetLastMission(*mission);
  // Goes straight in, without the network and server time checks that Btn_Start makes.
  StartGame();
}

void Window_Start::Btn_ShowInterAd() {
  // An advertisement that is not ready ends in a message on screen, and no show is attempted.
  if (!AdManager::Instance().IsInterAdOk()) return UIRoot::Instance()->ShowFloatingText("插页广告未准备好");
  AdManager::Instance().ShowInterstitialAd([] { platform::LogInfo("插页关闭了"); });
}

void Window_Start::Btn_RewardAd() {
  if (!AdManager::Instance().IsRewardAdOk()) return UIRoot::Instance()->ShowFloatingText("激励广告未准备好");
  // The callback's argument is ignored; closing is logged the same way for either value.
  AdManager::Instance().ShowRewardAd([](bool) { platform::LogInfo("激励关闭了"); });
}

void Window_Start::Btn_GetIDFA() {
  const std::string identifier = Q_SDK::Tools::GetIdfa();
  UIRoot::Instance()->ShowFloatingText(identifier);
  platform::LogInfo("==Idfa:" + identifier);
}

void Window_Start::Btn_ShowMaxAd() { AppLovinBridge::ShowMediationDebugger(); }

void Window_Start::Btn_Crash() { Q_SDK::Tools::TestCrash(); }
