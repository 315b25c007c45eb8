#pragma once

#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/deduction/reason_sel_pop.h"
#include "investigation/window_chat.h"
#include "support/game_fixture.h"
#include "ui/window_manager.h"

// The first case with its tutorial behind it, and nothing found yet.
class InquiryFixture : public GameFixture {
 protected:
  using Data = GameDataManager;

  void SetUp() override {
    Start();
    ASSERT_TRUE(WaitUntil([] { return Data::Instance().IsGameDataInit && GameManager::Instance().IsGetServerTime; }));
    Wait(10);
    for (const char* key : {"GuideOK", "BtnToggle3_1", "BtnToggle3_2", "ClueItem", "AskButton", "G1001", "点击验证猜想",
                            "推论1", "guide6_1", "guide7", "guide7_1", "guide8", "guide8_1", "guide8_2", "分析窗口关闭",
                            "分析窗口关闭2", "猜想验证按钮", "Guide_1st"}) {
      Data::SaveGuideData(key);
    }
    for (const char* paragraph : {"S6003", "S6004", "S6114", "S6116"}) Data::SaveWatchChatData(paragraph);
    for (const char* setting : {"GuideStep", "ShowGuideHP", "IsCloseCaseOK_1"}) Data::SaveSetting(setting, "1");
    Data::SetHP(50);
    Data::SetGold(20);
    EnterCase();
    Data::SaveOperationData("F1001", "1");
  }

  void EnterCase() {
    WindowManager::Instance()->CloseAllWindow();
    GameManager::Instance().StartMission(0);
    Wait(6);
  }

  void OpenTab(int tab) {
    Window_Analyze::OpenWindow()->OpenType(tab);
    Wait(0.1);
  }

  void SelectClue(const std::string& id) {
    OpenTab(Window_Analyze::kCluesTab);
    Window_Analyze::GetWindow()->m_AnalyzePanel->Get<AnalyzePanel>()->ShowCompeteAnalyze(Data::GetMissionClue(id));
    Wait(0.1);
  }

  // Taps until nobody speaks any more.
  void ReadDialogue() {
    ASSERT_TRUE(WaitUntil(IsTalking));
    while (IsTalking()) Game().Tap({0, -240});
  }
  static bool IsTalking() { return Window_Chat::GetWindow() && Window_Chat::GetWindow()->IsOpen; }

  // With all of its candidates.
  static GuessPtr GrantGuess(const std::string& id) {
    for (const GuessNeedReasons& need : Data::AddGuess(id, true)->GuessNeedReasons) {
      for (const std::string& reason : need.ChoiceReasonIDS) Data::AddReason(reason, true);
    }
    return Data::GetMissionGuessInfoByID(id);
  }

  static void Prove(const std::string& id) {
    const GuessPtr guess = GrantGuess(id);
    Data::NewGuessMap(id);
    const GuessMapPtr map = Data::GetMissionGuessMapDataByID(id);
    for (const GuessNeedReasons& need : guess->GuessNeedReasons) {
      map->GRMapInfoList.push_back({.ReasonID = need.ReasonID, .RightReasonID = need.ReasonID});
    }
    map->IsVerify = map->IsAlreadyVerify = true;
  }

  void OpenMap(int card) {
    Tap("Cards/Card" + std::to_string(card));
    Wait(0.6);
    Tap("GuessItemPop/Box/Action");
  }

  void OpenPicker(int cell) {
    Tap("Cell" + std::to_string(cell));
    Wait(0.6);
  }

  void TapCandidate(const std::string& reason) {
    for (ReasonPopSelItem* item : engine::FindComponent<ReasonSelPop>()->m_PopSelItems) {
      if (item->m_ReasonID == reason) return Tap(item->node()->name);
    }
    FAIL() << reason << " is not offered";
  }

  void Place(int cell, const std::string& reason) {
    OpenPicker(cell);
    TapCandidate(reason);
    Tap("Confirm");
  }
};
