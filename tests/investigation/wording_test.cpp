/*
 * Puts the game's words, in five languages, into the boxes that show them and expects none to
 * overflow. The first two tests open real windows and measure the texts on screen. The other two
 * go through the data tables and set the texts into the boxes directly, which reaches lines no
 * single playthrough would show and also finds characters the font lacks. The suite at the end
 * runs each test once for each language.
 */
#include <gmock/gmock.h>

#include "core/assets/asset_bundle_manager.h"
#include "game/game_data_manager.h"
#include "game/language.h"
#include "game/language_manager.h"
#include "investigation/analysis/clue_rules.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/deduction/map_widgets.h"
#include "investigation/window_already_buy_tip.h"
#include "investigation/window_case_back.h"
#include "investigation/window_chat.h"
#include "investigation/window_common.h"
#include "investigation/window_unlock_tip.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

// Whatever the cases say has to fit the windows that show it.
class WordingTest : public SceneFixture, public testing::WithParamInterface<int> {
 protected:
  // The language is set in one session and the game is then restarted, so that everything a test
  // opens is built in that language from the start.
  WordingTest() {
    Boot();
    GameDataManager::SetLanguage(GetParam());
    Stop();
    Boot();
  }

  // Waits for a window's opening to settle, then measures what is on screen at that moment. Hidden
  // pages are not covered, so a test calls this once for each page it shows.
  void ExpectAllFits() {
    Wait(0.6);
    for (const Driver::ShownText& shown : Game().Texts())
      EXPECT_FALSE(shown.overflows) << shown.path << ": " << shown.text;
  }
};

TEST_P(WordingTest, FitsTheWindowsOfACase) {
  EnterScene("'MainPanel':{'active':false, 'sprite':'HubRoom', 'PanelBase':{}}");
  // The notice about a new find below names this clue.
  GameDataManager::AddClue("1106", true);
  using Notice = Window_UnLockTip;
  // std::function takes both forms here: the lambdas pass an empty callback, and the member
  // pointers are called on the notice itself.
  const std::function<void(Notice&)> pages[] = {
      [](Notice& notice) { notice.ShowUnLockRole("Role1003", {}); },
      [](Notice& notice) { notice.ShowUnLockGuess("G1008", {}); },
      [](Notice& notice) { notice.ShowFindNewTip("1106", {}); },
      [](Notice& notice) { notice.ShowVerifyTip({}); },
      [](Notice& notice) { notice.ShowVerifyErrTip({}); },
      &Notice::OpenAnalyzeHelpTip,
      &Notice::OpenGuessHelpTip,
  };
  for (const auto& show : pages) {
    show(*Notice::OpenWindow());
    ExpectAllFits();
    // Each page is closed before the next one is opened in the same window.
    Tap("Ok");
  }

  // The loop below depends on the points lasting: Next has to keep buying until the closing page
  // comes.
  GameDataManager::SetTipNum(100);
  Tap("BtnHints");
  ExpectAllFits();
  Tap("Buy");
  // Measures before each tap, so the page that ends the loop has not been measured yet; the call
  // after the loop does that.
  do {
    ExpectAllFits();
    Tap("Next");
  } while (!CanTap("GoClose"));
  ExpectAllFits();
  Window_AlreadyBuyTip::CloseWindow();

  Window_Common::GetWindow()->ShowGuide();
  for (const char* step : {"Step0", "Step1", "Step2", "Step3"}) {
    ExpectAllFits();
    Tap(step);
  }
}

TEST_P(WordingTest, FitsTheMapAndTheReview) {
  // The flags and the finished cases open up as much of the office, the map and the review list as
  // possible, so that more text is there to measure.
  for (const char* flag : {"M5Start", "M10Start"}) GameDataManager::SaveGuideData(flag);
  for (int number = 1; number < kMissionCount; ++number) {
    GameDataManager::SaveSetting("Mission" + std::to_string(number) + "Finish", "1");
  }
  EnterOffice(kMissionCount - 1);
  ExpectAllFits();
  Tap("Btn_打开地图");
  ExpectAllFits();
  Window_CaseBack* review = Window_CaseBack::OpenWindow();
  // Calls the handler by index, from 0, instead of tapping. This takes in the last case too, which
  // the loop above leaves unfinished.
  for (int index = 0; index < kMissionCount; ++index) {
    review->Btn_ItemClick(index);
    ExpectAllFits();
  }
  // No review was left halfway here, so the question about going on is switched on by hand.
  review->m_GoOnSelObj->SetActive(true);
  ExpectAllFits();
}

TEST_P(WordingTest, EveryLineFitsTheDialogueBox) {
  // One box is filled again and again without waiting for a frame, which makes it practical to
  // measure every line of every paragraph.
  engine::Text& box = *Window_Chat::OpenWindow()->m_ContentText;
  for (const auto& [id, paragraph] : GameDataManager::Instance().m_ChatParagraphDic) {
    for (const std::string& line : paragraph->ChatID) {
      box.SetText(LanguageManager::GetText(line));
      EXPECT_FALSE(box.Overflows() || box.HasMissingGlyphs()) << line << ": " << box.GetText();
    }
  }
}

TEST_P(WordingTest, EveryRecordFitsTheCaseFile) {
  EnterScene("'MainPanel':{'active':false, 'sprite':'HubRoom', 'PanelBase':{}}");
  const engine::Node* file = Window_Analyze::OpenWindow()->node();
  const engine::Node* closing = Window_CloseCase::OpenWindow()->node();
  // A loose copy of a prefab, for boxes that are not part of the two windows.
  const auto make = [](const std::string& name) {
    return engine::Instantiate(AssetBundleManager::Instance().LoadAsset<engine::Template>("prefabs", name));
  };
  // Sets one text id into each of the boxes below root and measures it there. An empty id leaves
  // the box as it is, which suits text that comes with a prefab. Each path must exist below root.
  // The message names the id, the path and the text, as one test goes through thousands of pairs.
  const auto fits = [](const std::string& id, const engine::Node* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      engine::Text& box = *root->Find(path)->Get<engine::Text>();
      if (!id.empty()) box.SetTextId(id);
      EXPECT_FALSE(box.Overflows() || box.HasMissingGlyphs()) << id << " in " << path << ": " << box.GetText();
    }
  };
  const GameDataManager& tables = GameDataManager::Instance();
  const engine::Node* cell = make("ClueItem");
  // One map stands for the rest when reason names are measured: its first cell takes each name in
  // turn.
  const engine::Node* first_map = make("G1001");

  for (const CluePtr& clue : tables.clues.Clues) {
    // A clue's name appears in three places of different size, so it has to fit the narrowest of
    // them.
    fits(clue->NameID, cell, {"Name"});
    fits(clue->NameID, file, {"AnalyzePanel/Title", "QuickAnalyPop/Box/Name"});
    fits(inquiry::TextIdsOf(*clue).description, file, {"AnalyzePanel/Description"});
    // The answer and the name on the card belong to clues that are asked about; the others have
    // neither to measure.
    if (clue->AnalyzeOrAsk != Clue::kAsk) continue;
    fits(GameDataManager::GetReasonById(clue->ReasonID)->DescribeID, file, {"AnalyzePanel/AskObj/Answer"});
    fits(GameDataManager::GetRoleNameByID(clue->RoleID), file, {"AnalyzePanel/AskObj/Card/Name"});
  }
  for (const ReasonPtr& reason : tables.reasons.Reasons) {
    // The same reason is shown on a map cell, as evidence and as a candidate, and its description
    // in two more boxes.
    fits(reason->NameID, first_map, {"Cell0/Name"});
    fits(reason->NameID, file, {"AnalyzePanel/Evidence/Name", "ReasonSelPop/Box/Candidates/Candidate0/Name"});
    fits(reason->DescribeID, file, {"AnalyzePanel/Result", "ReasonSelPop/Box/Info/Description"});
  }
  for (const auto& [id, guess] : tables.mGuessDataDic) {
    fits(guess->GuessName, file,
         {"CloseCasePanel/GuessPanel/Cards/Card0/Name", "CloseCasePanel/GuessReasonPanel/Name",
          "GuessItemPop/Box/Name"});
    fits(guess->GuessDescription, file,
         {"CloseCasePanel/GuessReasonPanel/Description", "GuessItemPop/Box/Description"});
    // Under an inactive parent, as the map's pictures belong to a case that is not open.
    const auto map = AssetBundleManager::Instance().LoadAsset<engine::Template>("prefabs", id);
    // The true takes in inactive nodes; without it nothing would be found, since the parent is
    // inactive.
    for (const ReasonMapItem* item :
         engine::Instantiate(map, file->Find("AskPanel"))->GetAllInChildren<ReasonMapItem>(true)) {
      fits({}, item->node(), {"Question"});
    }
  }
  for (const RolePtr& role : tables.roleData.RoleData) {
    // Roles without a job are left out here as well, as there is no job line to measure.
    if (role->Job.empty()) continue;
    fits(role->NameID, file,
         {"AskPanel/Heads/Head0/Name", "AskPanel/Stage/Caption/Name", "AskPanel/Stage/Rail/File/Name"});
    fits(role->Job, file, {"AskPanel/Stage/Rail/File/Job"});
    fits(role->Description, file, {"AskPanel/Stage/Rail/File/Text"});
  }
  for (const auto& [id, record] : tables.mCloseCaseDataDic) {
    // Each question of a closing is measured in the window that asks it, without playing the case
    // to its end.
    for (const CloseCaseFlows& flow : record->Flows) fits(flow.AskContent, closing, {"Question/Text"});
  }
  // And the windows' own words.
  for (const engine::Node* window : {file, closing, cell}) {
    // The boxes filled above still hold the last record put into them, so what this pass adds is
    // the labels no record has touched. Overflow alone is checked here, not missing characters.
    for (engine::Text* text : window->GetAllInChildren<engine::Text>(true))
      EXPECT_FALSE(text->Overflows()) << text->node()->Path();
  }
}

// Four tests by five languages make twenty runs, each with its own restart.
INSTANTIATE_TEST_SUITE_P(Languages, WordingTest,
                         testing::Values(language::kEnglish, language::kSimplifiedChinese, language::kJapanese,
                                         language::kKorean, language::kTraditionalChinese));

}  // namespace
