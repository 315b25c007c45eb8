/*
 * Compiles a small mystery case written in YAML into JSON tables, and checks both the tables and
 * the complaints that broken input brings. Pack writes the guide's example and a fixed cast to a
 * temporary folder, fills a fresh content with the pictures and the scene that the case refers to,
 * then compiles, and only after that runs the checks. The tests read the outcome from
 * content.texts and content.problems, for the example as it stands or with fragments exchanged.
 */
#include <gmock/gmock.h>

#include "core/json_util.h"
#include "platform/files.h"
#include "tables/story.h"
#include "tables/tables.h"

namespace {

using QuorVia::Core::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCast = R"(
roles:
  Role1001: {as: pike, name: = Pike}
  Role1003: {as: dunnage, name: = Dunnage}
  Role1006: {as: sato, name: = Sato}
)";

// Packs the example of the writers' guide, so that the guide cannot go stale.
class StoryTest : public testing::Test {
 protected:
  // The path is relative, so the test must run from the folder that holds docs. The example
  // reaches from the first case line to the fence that closes its block; if that line were gone,
  // substr would throw on npos.
  static std::string Example() {
    const std::string guide = platform::ReadFile("docs/authoring.md").value();
    const size_t start = guide.find("case:\n");
    return guide.substr(start, guide.find("```", start) - start);
  }

  // Changes the first occurrence only. If the guide no longer contains the fragment, replace
  // throws std::out_of_range, so an edit cannot silently leave the example as it was.
  static std::string Edited(const std::string& before, const std::string& after) {
    std::string yaml = Example();
    return yaml.replace(yaml.find(before), before.size(), after);
  }

  // With a scene in which the umbrella can be found.
  void Pack(const std::string& yaml, bool has_scene = true) {
    platform::ReplaceFile(folder / "common/text/cast.yaml", kCast);
    platform::ReplaceFile(folder / "case02/case.yaml", yaml);
    // Some tests pack several times; starting from empty keeps the problems and tables of one run
    // out of the next.
    content = {};
    content.root = folder.Path();
    for (const char* name : {"1201", "1202", "G2001", "Hint2001"}) content.sprites[name].bundle = "mission2";
    for (const char* name : {"Role1001Head", "Role1003Head", "Role1201", "Role1201Head"})
      content.sprites[name].bundle = "commtex";
    if (has_scene) content.templates["Mission2"].bundle = "mission2prefabs";
    // Says that the scene Mission2 grants clue 1201, which gives the reachability check a source
    // for it outside the case's own text.
    content.mentions.push_back({engine::IdKind::GrantedClue, "1201", "Mission2", ""});
    pack::CompileTables(content);
    pack::CheckCases(content);
  }

  // The text stored under a table's name is a JSON object that holds the rows under that same
  // name, hence the two lookups.
  Json Rows(const std::string& table) { return Json::parse(content.texts.at("gamedatas").at(table)).at(table); }

  const platform::TemporaryFolder folder;
  pack::Content content;
};

TEST_F(StoryTest, TheGuidesExampleCompilesToTheGamesTables) {
  Pack(Example());
  ASSERT_THAT(content.problems, IsEmpty());
  EXPECT_EQ(content.texts["gamedatas"].size(), 20U);
  // Pack registers no template but Mission2, so G2001 must have been added on the way.
  EXPECT_TRUE(content.templates.contains("G2001"));

  // Comparing the dump pins the order of the keys as well as the values.
  EXPECT_EQ(Rows("ChatIDs")[0].dump(), R"({"ChatID":["S6052_1;S6052_2;S6052_3;S6052_4"],"ID":"S6052","Describe":"",)"
                                       R"("RoleID":"Role1201","GuessID":"G2001","ClueID":"1202","Call":""})");
  const Json lines = Rows("ChatsText");
  const auto cue = [](const Json& line) {
    return std::vector<std::string>{line["RoleID"], line["FaceType"], line["Shake"]};
  };
  EXPECT_THAT(cue(lines[1]), ElementsAre("Role1201", "4", "1"));
  EXPECT_THAT(cue(lines[3]), ElementsAre("0", "1", ""));
  EXPECT_EQ(lines[2]["En"], "Then why is <color=#f2b45c>your umbrella dry</color>?");
  EXPECT_EQ(lines[3]["Cht"], "鐘敲了兩下。");

  const Json rota = Rows("Clues")[1];
  EXPECT_EQ(rota["AnalyzeOrAsk"], 2);
  EXPECT_EQ(rota["AskHp"], "2");
  EXPECT_EQ(rota["ChatID"], "SS1202");
  EXPECT_EQ(rota["DescribeID"], "1202_text;1202_reason");
  // The guide writes this cell with the candidates 1202 and 1201 and a star on the latter: the
  // written order is kept, and the starred one becomes ReasonID.
  const Json cell = Rows("GuessData")[0]["GuessNeedReasons"][0];
  EXPECT_EQ(cell["ReasonID"], "R1201");
  EXPECT_EQ(cell["ChoiceReasonIDS"].dump(), R"(["R1202","R1201"])");
  EXPECT_EQ(Rows("CloseCase")[0]["ID"], "CC1002");
  EXPECT_EQ(Rows("CloseCase")[0]["Flows"][0]["GuessSucChatID"], "F2001_right");
  EXPECT_EQ(Rows("DefaultRole").dump(), R"([{"ID":"2","RoleIDS":["Role1006","Role1003"]}])");
  EXPECT_EQ(Rows("TipConsume")[0]["condition"], "IsClueOK_1201");
}

TEST_F(StoryTest, TextsTakeEscapesAndOverridesOfTheConversion) {
  // A escapes its bar and asterisk, so that they neither end a field nor open a highlight. Its Cht
  // text is converted from the Chinese: 里 becomes 裡 in 这里, while the entry under traditional keeps
  // 托里 as it is. B's fifth field replaces the conversion, and C's single text serves the other
  // languages too.
  Pack(R"(
traditional: {托里: 托里}
texts:
  A: a\|b\n\*c | “托里”在这里 | あ | 가
  B: b | 后 | あ | 가 | 后
  C: "…"
)",
       false);
  ASSERT_THAT(content.problems, IsEmpty());
  const Json rows = Rows("LanguageText");
  EXPECT_EQ(rows[3]["En"], "a|b\n*c");
  EXPECT_EQ(rows[3]["Cht"], "「托里」在這裡");
  EXPECT_EQ(rows[4]["Cht"], "后");
  EXPECT_EQ(rows[5]["Rok"], "…");
}

TEST_F(StoryTest, MistakesAreRefusedWithFileLineAndReason) {
  const struct {
    const char *before, *after, *at, *reason;  // `at` is on the line that should be named.
  } mistakes[] = {
      {" 뻔한 사건이야.", "", "dunnage 2", "the Korean text is missing"},
      {"Open and shut.", "Open and {0}.", "dunnage 2", "the Chinese text has other placeholders"},
      {"| 一目了然。| 一件落着だな。", "| 一件落着だな。| 一目了然。", "dunnage 2",
       "the Chinese text holds another language's"},
      {"*your umbrella dry*", "*your umbrella", "pike 6", "a highlight has no closing *"},
      {"pike 6", "pyke 6", "pyke", "nobody is called 'pyke'"},
      {"pike 6", "pike 9", "pike 9", "the face is 1 to 7"},
      {"    ask: porter", "    asks: porter", "asks:", "unknown field 'asks'"},
      {"    ask: porter", "    time: 601", "time:", "expected a whole number from 1 to 600"},
      {"  1202:\n", "  1201: # again\n", "# again", "the clue 1201 is already written at"},
      {"1202 1201*:", "1202 1201:", "1202 1201:", "the right reason must be among a cell's candidates"},
      {"1202* 1201:", "1201* 1202:", "1201* 1202:", "R1201 is the right reason of two cells"},
      {"1202* 1201:", "1202* 1203:", "  G2001:", "unknown reason 'R1203'"},
      {"+ porter G2001 1202", "+ porter G2001", "  1202:", "nothing that the player can reach grants the clue 1202"},
      {"+ porter G2001 1202", "+ porter 1202", "  G2001:", "nothing that the player can reach grants the guess G2001"},
      {"+ porter G2001 1202", "+ G2001 1202", "  1202:", "the player never meets Role1201"},
      {"+ porter G2001 1202", "+ porter G2001 1202\n    > S1", "+ porter",
       "a paragraph with a call cannot grant clues"},
      {"+ porter G2001 1202", "+ porter G2001 1299", "+ porter", "unknown clue '1299'"},
      {"+ porter G2001 1202", "+ porter G2009 1202", "+ porter", "unknown guess 'G2009'"},
      {"      porter 7:", "      > S1\n      porter 7:", "> S1", "unknown paragraph 'S1'"},
      {"answer: G2001", "answer: dunnage", "- by:", "the culprit Role1003 is not in the line-up"},
      {"answer: G2001", "answer: porter", "case:", "the case cannot be closed"},
      {"goal: 1201", "goal: 1201\n    picture: Nothing", "  2001:", "the bundle mission2 has no picture 'Nothing'"},
  };
  for (const auto& [before, after, at, reason] : mistakes) {
    const std::string yaml = Edited(before, after);
    const auto line = 1 + std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(yaml.find(at)), '\n');
    Pack(yaml);
    EXPECT_THAT(content.problems,
                testing::Contains(HasSubstr("case02/case.yaml:" + std::to_string(line) + ": " + reason)));
  }
  // Named from the content's folder, as templates are.
  EXPECT_THAT(content.problems.front(),
              testing::StartsWith(std::filesystem::path(folder.Path()).filename().string() + "/case02/case.yaml:"));
}

TEST_F(StoryTest, AClueThatOnlyItsOwnChatGrantsIsOutOfReachButADraftIsLeftAlone) {
  // Moves the grant of 1202 from the porter's line into the clue's own chat, which cannot be the
  // first source of it.
  std::string yaml = Edited("+ porter G2001 1202", "+ porter G2001");
  yaml.insert(yaml.find("      porter 7:"), "      + 1202\n");
  Pack(yaml);
  EXPECT_THAT(content.problems, testing::Contains(HasSubstr("grants the clue 1202")));
  // The same text without its scene counts as a draft, and its unreachable clue is not reported.
  Pack(yaml, false);
  EXPECT_THAT(content.problems, IsEmpty());
}

TEST_F(StoryTest, ATutorialStepNeedsAMarkedTarget) {
  Pack(Example());
  content.templates["Mission6"].bundle = "mission6prefabs";
  content.mentions.push_back({engine::IdKind::GuideKey, "M6ClickWindow", "Mission6", ""});
  // Only the checks run again, on tables already compiled. The mention marks a target for
  // M6ClickWindow alone, so that step passes while another is reported.
  pack::CheckCases(content);
  EXPECT_THAT(content.problems, testing::Contains(HasSubstr("the tutorial step 'M6GocheGuide' has no target")));
  EXPECT_THAT(content.problems, testing::Not(testing::Contains(HasSubstr("M6ClickWindow"))));
}

}  // namespace
