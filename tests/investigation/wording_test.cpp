#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "game/language.h"
#include "game/language_manager.h"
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
  WordingTest() {
    Boot();
    GameDataManager::SetLanguage(GetParam());
    Stop();
    Boot();
  }

  void ExpectAllFits() {
    Wait(0.6);
    for (const Driver::ShownText& shown : Game().Texts())
      EXPECT_FALSE(shown.overflows) << shown.path << ": " << shown.text;
  }
};

TEST_P(WordingTest, FitsTheWindowsOfACase) {
  EnterScene("'MainPanel':{'active':false, 'sprite':'HubRoom', 'PanelBase':{}}");
  GameDataManager::AddClue("1106", true);
  using Notice = Window_UnLockTip;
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
    Tap("Ok");
  }

  GameDataManager::SetTipNum(100);
  Tap("BtnHints");
  ExpectAllFits();
  Tap("Buy");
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
  for (const char* flag : {"M5Start", "M10Start"}) GameDataManager::SaveGuideData(flag);
  for (int number = 1; number < kMissionCount; ++number) {
    GameDataManager::SaveSetting("Mission" + std::to_string(number) + "Finish", "1");
  }
  EnterOffice(kMissionCount - 1);
  ExpectAllFits();
  Tap("Btn_打开地图");
  ExpectAllFits();
  Window_CaseBack* review = Window_CaseBack::OpenWindow();
  for (int index = 0; index < kMissionCount; ++index) {
    review->Btn_ItemClick(index);
    ExpectAllFits();
  }
  review->m_GoOnSelObj->SetActive(true);
  ExpectAllFits();
}

TEST_P(WordingTest, EveryLineFitsTheDialogueBox) {
  engine::Text& box = *Window_Chat::OpenWindow()->m_ContentText;
  for (const auto& [id, paragraph] : GameDataManager::Instance().m_ChatParagraphDic) {
    for (const std::string& line : paragraph->ChatID) {
      box.SetText(LanguageManager::GetText(line));
      EXPECT_FALSE(box.Overflows() || box.HasMissingGlyphs()) << line << ": " << box.GetText();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordingTest,
                         testing::Values(language::kEnglish, language::kSimplifiedChinese, language::kJapanese,
                                         language::kKorean, language::kTraditionalChinese));

}  // namespace
