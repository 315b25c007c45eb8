/*
 * Checks how texts and hints are looked up: the language chosen on a first run, the column that a
 * text is read from, tables wanted while a worker is still reading them, and the hint records of a
 * mission. The tests boot the game, feed small records to LanguageManager or TipManager, and read
 * the results back through the same calls the game uses. Errors are collected on the side and
 * taken with TakeErrors.
 */
#include <gmock/gmock.h>

#include "core/notification_center.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "game/language_widgets.h"
#include "game/tip_manager.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextsTest = SceneFixture;

engine::TextAssetPtr Table(const std::string& json) {
  return std::make_shared<engine::TextAsset>(engine::TextAsset{"", json});
}

TEST_F(TextsTest, TheFirstRunTakesTheDevicesLanguageAndLaterRunsKeepIt) {
  const std::pair<const char*, int> devices[] = {{"zh_CN", 1}, {"zh_TW", 8}, {"ja_JP", 6}, {"ko_KR", 7}, {"de_DE", 2}};
  for (const auto& [locale, code] : devices) {
    Stop();
    // Without saves the next boot counts as a first run and asks the device again.
    platform::RemovePath(options.game.folders.saves);
    options.game.device.SetLocale(locale);
    Boot();
    EXPECT_EQ(GameDataManager::Language(), code) << locale;
  }
  // The saves stay this time, so the 2 stored for the German device wins over the Japanese locale.
  options.game.device.SetLocale("ja_JP");
  Boot();
  EXPECT_EQ(GameDataManager::Language(), language::kEnglish);
}

TEST_F(TextsTest, ATextIsReadFromTheColumnOfTheMoment) {
  Boot();
  LanguageModel line{"Line", "简", "en {0}{1}{0}", "de", "ru", "fr", "日", "한", "繁", "Role1002", "", "3", ""};
  LanguageModel twin = line;
  twin.RoleID = "Role1001";
  // Both records have the ID "Line". The second is reported and dropped, so the speaker stays
  // Role1002.
  LanguageManager::Instance().AnalysisData({line, twin});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Line")));
  EXPECT_EQ(GameDataManager::GetChatSpeaker("Line"), "Role1002");
  // An argument that looks like a placeholder goes in as plain text and is not filled in again.
  EXPECT_EQ(LanguageManager::Format("Line", {"{0}", "b"}), "en {0}b{0}");

  engine::Node* node = engine::Node::Create("Label");
  auto* label = node->Add<engine::Text>();
  node->Add<LanguageText>()->m_LanguageKey = "Line";
  Wait(0.1);
  // Code 3 shows the English text, although the record has further columns.
  for (const auto& [code, text] : {std::pair(1, line.Ch), {6, line.Ja}, {7, line.Rok}, {8, line.Cht}, {3, line.En}}) {
    GameDataManager::SetLanguage(code);
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshLanguage);
    EXPECT_EQ(label->GetText(), text);
  }

  EXPECT_EQ(LanguageManager::GetText("Nothing"), "Nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre("ID = Nothing Language Not Found"));
}

TEST_F(TextsTest, TablesWantedBeforeTheWorkerHasReadThemAreReadAtOnceAndKept) {
  Boot();
  LanguageManager& manager = LanguageManager::Instance();
  const std::string line = LanguageManager::GetText("SYS1110");
  // A missing text comes back as its own ID, so this makes sure that the table was really loaded.
  ASSERT_NE(line, "SYS1110");
  manager.Preload();
  // Init follows at once, before the worker's result has been taken over, so it has to read the
  // tables itself and end the preloading.
  manager.Init();
  EXPECT_FALSE(manager.IsPreloading());
  EXPECT_EQ(LanguageManager::GetText("SYS1110"), line);
  Wait(0.1);  // what the worker read comes now, too late to be wanted
  EXPECT_FALSE(manager.IsPreloading());
  EXPECT_EQ(LanguageManager::GetText("SYS1110"), line);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TextsTest, HintRecordsAreSortedSkippedAndClearedByTheirMissionsNumber) {
  Boot();
  TipManager& tips = TipManager::Instance();
  tips.Init("TipConsume", "Tipsword", "Records");
  // Unlocking 1_10 closes 1_2, and the condition Door closes 1_10. The comma at the end of "1_2,"
  // must not produce an empty hint.
  tips.InitNeedSkipTip(
      Table(R"({"needSkipTip":[{"ID":"1_10","CloseTips":"1_2,"},{"Condition":"Door","CloseTips":"1_10"}]})"));
  for (const char* id : {"10_1", "1_10"}) tips.AddUnLock(id);
  // The numbers are compared as numbers: as text, "1_10" would come before "1_2". Mission 10's
  // hint must not slip in because its ID also begins with 1.
  EXPECT_THAT(tips.GetMissionAreadyBuyTips(1), ElementsAre("1_2", "1_10"));
  EXPECT_TRUE(tips.GetAlreadyBuyTip("1_2")->IsComplete);
  EXPECT_FALSE(tips.GetAlreadyBuyTip("1_10")->IsComplete);
  tips.CheckNeedSkipTip("Door");
  EXPECT_TRUE(tips.GetAlreadyBuyTip("1_10")->IsComplete);

  tips.ClearDataByMission(1);
  // Reads the records again, so the checks below see what was stored.
  tips.Init("TipConsume", "Tipsword", "Records");
  EXPECT_FALSE(tips.IsUnLock("1_2"));
  EXPECT_TRUE(tips.IsUnLock("10_1"));
}

}  // namespace
