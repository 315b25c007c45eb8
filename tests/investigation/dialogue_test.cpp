/*
 * Checks the dialogue window: typing and tapping, the marks for paragraphs begun and ended, the
 * places of the speakers, and the blinking of faces. Write supplies short paragraphs, which are
 * started through the window, the factory or script::Say. Taps on the mask then carry them
 * forward, and the tests read the line shown, the roles on either side and what has been marked as
 * seen.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/window_chat.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DialogueTest : public SceneFixture {
 protected:
  DialogueTest() {
    Boot();
    EnterScene("'MainPanel':{'active':false, 'PanelBase':{}}");
  }

  static Window_Chat& Chat() { return *Window_Chat::OpenWindow(); }
  // Left role, a bar, right role. An empty side means that nobody stands there.
  static std::string Cast() { return Chat().m_LeftChatRole->m_RoleId + "|" + Chat().m_RightChatRole->m_RoleId; }
  void Next() {
    // While a line is being typed a tap only completes it, so a second one is needed to move on.
    if (Chat().m_IsTypeWord) Tap("Window_Chat/Mask");
    Tap("Window_Chat/Mask");
  }
};

TEST_F(DialogueTest, TypesByTheCharacterAndATapFirstFinishesTheLine) {
  Write("T", {{"Role1001", "雨雨雨雨雨雨雨雨<color=#f2b45c>rain</color> on <%it>"}, {"", "Two <%it>"}});
  Chat().m_ReplaceDic = {{"<%it>", "hat"}};
  Strings ended;
  Chat().StartChat("A,", "T", [&](const std::string& id) { ended.push_back(id); });
  // The mark with Pre is set when the paragraph begins, and the plain one when it ends.
  EXPECT_TRUE(script::Seen("PreT") && !script::Seen("T"));
  // The line has 21 visible characters: 2 of the prefix, 8 rain signs, "rain", " on " and "hat".
  // It ends between 0.95 and 1.15 seconds, about a twentieth of a second each. Counting bytes or
  // the colour tag would take longer.
  Wait(0.95);
  EXPECT_TRUE(Chat().m_IsTypeWord);
  Wait(0.2);
  EXPECT_FALSE(Chat().m_IsTypeWord);

  // The first line is complete, so this tap opens the second one and the next completes it. The
  // prefix stands before the second line too.
  Tap("Window_Chat/Mask");
  Tap("Window_Chat/Mask");
  EXPECT_EQ(TextAt("Line"), "A,Two hat");
  EXPECT_TRUE(ended.empty());
  Tap("Window_Chat/Mask");
  EXPECT_THAT(ended, ElementsAre("T"));
  EXPECT_TRUE(script::Seen("T"));

  Write("U", {{"", "Plain"}});
  // With false as the last argument the paragraph plays without leaving either mark.
  GameFactory::StartChat("U", {}, false);
  Wait(1);
  EXPECT_EQ(TextAt("Line"), "Plain");
  ReadParagraph();
  EXPECT_FALSE(script::Seen("PreU") || script::Seen("U"));
}

TEST_F(DialogueTest, AChainGoesOnPastAMissingParagraphWithoutItsPrefix) {
  Write("T", {{"Role1001", "Next"}});
  // There is no line to return, but the callback still runs and starts T, which must not inherit
  // "A,".
  EXPECT_EQ(Chat().StartChat("A,", "Nowhere", [](const std::string&) { script::Say("T"); }), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  Wait(1);
  EXPECT_EQ(TextAt("Line"), "Next");
  EXPECT_THAT(ReadAll(), ElementsAre("T"));
}

TEST_F(DialogueTest, ThePlayerStandsOnTheRightWhoeverThatIs) {
  Write("T", {{"Role1002", "a"}, {"Role1001", "b"}, {"", "c"}});
  Write("SS1231", {{"Role1001", "d"}});
  script::Say("T");
  // The face on the left is mirrored.
  EXPECT_EQ(Chat().m_LeftChatRole->m_RoleFace->node()->scale.x, -1);
  Next();
  EXPECT_EQ(Cast(), "Role1002|Role1001");
  Next();
  // A line without a speaker empties the left side, while the player stays on the right.
  EXPECT_EQ(Cast(), "|Role1001");
  script::Say("T");
  EXPECT_EQ(Cast(), "Role1002|");

  // From here Role1002 is the player, so the two change sides in the same paragraph.
  GameDataManager::Instance().IsRole2Main = true;
  ReadAll();
  script::Say("T");
  Next();
  EXPECT_EQ(Cast(), "Role1001|Role1002");
  ReadAll();
  script::Say("SS1231");
  // The line is written for Role1001 but shown with whoever is the player: Role1002 here, and
  // Role1031 in the mission set below.
  EXPECT_EQ(Cast(), "|Role1002");
  GameDataManager::SetLastMission(static_cast<int>(MissionName::Mission4));
  script::Say("SS1231");
  EXPECT_EQ(Cast(), "|Role1031");
}

TEST_F(DialogueTest, ChapterEightSaysItsVariantUnderTheUsualId) {
  Write("S6062", {{"Role1001", "Usual"}});
  Write("S60621", {{"Role1001", "Cold"}});
  for (const auto& [chapter, words] : {std::pair{6, "Usual"}, {7, "Cold"}}) {
    GameDataManager::SetLastMission(chapter);
    script::Say("S6062");
    Wait(1);
    EXPECT_EQ(TextAt("Line"), words);
    // The words come from S60621, yet the paragraph is reported as S6062, so whatever waits for
    // the usual ID still works.
    EXPECT_THAT(ReadAll(), ElementsAre("S6062"));
  }
  EXPECT_FALSE(script::Seen("S60621"));
}

TEST_F(DialogueTest, OnlyTheNeutralFaceBlinksAndItKeepsBlinking) {
  ChatRole& holder = *Chat().m_LeftChatRole;
  const auto blinks = [&] { return holder.m_RoleFace->m_NictationImage->color.a > 0.9F; };
  holder.ShowRole("Role1003", "1", false);
  Wait(1);
  holder.ShowRole("Role1003", "3", false);
  EXPECT_TRUE(holder.m_RoleFace->m_FaceDic.at("face3")->ActiveSelf());
  EXPECT_FALSE(WaitUntil(blinks, 8));

  // An empty face counts as the neutral one. Its first blink comes between 2 and 2.5 seconds
  // later, and the next between 4.5 and 5.5 seconds after that.
  holder.ShowRole("Role1003", "", false);
  EXPECT_FALSE(WaitUntil(blinks, 2));
  EXPECT_TRUE(WaitUntil(blinks, 0.5));
  Wait(1.5);
  EXPECT_FALSE(WaitUntil(blinks, 3));
  EXPECT_TRUE(WaitUntil(blinks, 1));

  holder.ShowRole("Role1004", "1", false);
  holder.ClearObj();
  // Longer than the wait for a first blink, so a blink still due would fall into this time, after
  // the face has been cleared.
  Wait(3);
}

}  // namespace
