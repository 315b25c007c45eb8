/*
 * Brings a booted game into its first case and gives the tests shortcuts of two kinds. GrantGuess,
 * Prove and MeetSuspects write progress straight into GameDataManager, while OpenMap, OpenPicker,
 * TapCandidate and Place go through taps as a player would. The tapping helpers build on one
 * another: the map must be open before a cell is picked, and the picker before a candidate is
 * tapped.
 */
#pragma once

#include "game/game_data_manager.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/deduction/reason_sel_pop.h"
#include "investigation/window_chat.h"
#include "support/scene_fixture.h"

// The first case with its tutorial behind it, and nothing found yet.
class InquiryFixture : public SceneFixture {
 protected:
  using Data = GameDataManager;
  static constexpr int kHp = 50;
  static constexpr int kGold = 20;

  void SetUp() override {
    Boot();
    EnterFirstCase();
  }

  // Can be called again by a test, with review set to enter the case as a review. The opening talk
  // is closed rather than read, and the window is fetched just when something is being said.
  void EnterFirstCase(bool review = false) {
    EnterCase(1, review);
    Wait(1);
    if (!Saying().empty()) Window_Chat::GetWindow()->Close();
    for (const char* key : {"BtnToggle3_1", "BtnToggle3_2", "ClueItem", "AskButton", "G1001", "点击验证猜想", "推论1",
                            "guide6_1", "guide7", "guide7_1", "guide8", "guide8_1", "guide8_2", "分析窗口关闭",
                            "分析窗口关闭2", "猜想验证按钮", "Guide_1st"}) {
      Data::SaveGuideData(key);
    }
    for (const char* paragraph : {"S6003", "S6004", "S6114", "S6116"}) Data::SaveWatchChatData(paragraph);
    Data::SaveSetting("ShowGuideHP", "1");
    Data::SetIsCloseCaseOK_1(true);
    Data::SaveOperationData("F1001", "1");
    // Set last, so that whatever went before, a test starts from 50 and 20 and can check exact
    // differences.
    Data::SetHP(kHp);
    Data::SetGold(kGold);
  }

  void OpenTab(int tab) {
    Window_Analyze::OpenWindow()->OpenType(tab);
    Wait(0.1);
  }

  // Hands the clue to the panel directly instead of tapping its cell. The clue must have been
  // added before, and the tab is opened first because the panel belongs to that window.
  void SelectClue(const std::string& id) {
    OpenTab(Window_Analyze::kCluesTab);
    Window_Analyze::GetWindow()->m_AnalyzePanel->Get<AnalyzePanel>()->ShowCompeteAnalyze(Data::GetMissionClue(id));
    Wait(0.1);
  }

  // With all of its candidates.
  static GuessPtr GrantGuess(const std::string& id) {
    // Adds the whole choice for each need, wrong reasons included, so that a test can also place a
    // wrong one.
    for (const GuessNeedReasons& need : Data::AddGuess(id, true)->GuessNeedReasons) {
      for (const std::string& reason : need.ChoiceReasonIDS) Data::AddReason(reason, true);
    }
    return Data::GetMissionGuessInfoByID(id);
  }

  // Builds a solved map without any window: one entry for each need, with the needed reason both
  // as the placed and as the right one. NewGuessMap has to come before the lookup that fetches the
  // map.
  static void Prove(const std::string& id) {
    const GuessPtr guess = GrantGuess(id);
    Data::NewGuessMap(id);
    const GuessMapPtr map = Data::GetMissionGuessMapDataByID(id);
    for (const GuessNeedReasons& need : guess->GuessNeedReasons) {
      map->GRMapInfoList.push_back({.ReasonID = need.ReasonID, .RightReasonID = need.ReasonID});
    }
    map->IsVerify = map->IsAlreadyVerify = true;
  }

  static void MeetSuspects() {
    for (const RolePtr& role : Data::Instance().roleData.RoleData) {
      // Roles without a job are passed over.
      if (role->ID.starts_with("Role11") && !role->Job.empty()) Data::AddRole(role->ID, true);
    }
  }

  // The pause lets the popup open before its button is tapped.
  void OpenMap(int card) {
    Tap("Cards/Card" + std::to_string(card));
    Wait(0.6);
    Tap("GuessItemPop/Box/Action");
  }

  void OpenPicker(int cell) {
    Tap("Cell" + std::to_string(cell));
    Wait(0.6);
  }

  // Looks the item up by reason and taps it by node name, so a test need not know the order of the
  // candidates. FAIL ends just this helper; a caller such as Place still goes on to its next tap.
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
