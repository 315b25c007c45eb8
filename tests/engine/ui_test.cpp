/*
 * Checks hit testing, scrolling, text fitting, typing, canvas scaling and redraws as a player
 * would meet them. Taps and keys go through the engine's input queue, and click handlers leave
 * their mark in the diary. Sizes are in design units with the origin in the middle of the screen.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;
using UiTest = EngineTest;

TEST_F(UiTest, HitsFollowTheFlagTheClipAndTheOrderButNotTheAlpha) {
  // Front is 300 wide but clipped to 100, so it can be hit only within 50 of the middle. Its clear
  // colour does not matter, and Glass lies on top but takes no hits.
  Node* root = Make(
      "{'Probe':{}, 'children':{'Back':{'size':400, 'click':'Note(back)'},"
      " 'Clip':{'size':100, 'RectClip':{}, 'children':{'Front':{'size':300, 'color':'clear', 'click':'Note(front)'}}},"
      " 'Glass':{'size':400, 'color':'white', 'hit':false}}}");
  Frame();
  TakeDiary();
  Tap({0, 0});
  Tap({100, 0});
  // Pressed on Front and released over Back, this clicks neither.
  Drag({0, 0}, {100, 0});
  EXPECT_EQ(TakeDiary(), "Root.front Root.back ");

  // Hits come topmost first, so hits[1] is Back, and ForwardClick reaches it although Front covers
  // that point.
  const std::vector<Node*> hits = RaycastAll({0, 0});
  ASSERT_THAT(hits, testing::ElementsAre(root->Find("Clip/Front"), root->Find("Back")));
  ForwardClick(hits[1], {});
  // The middle of Back is covered, so its target has to be elsewhere.
  for (const TapTarget& target : TapTargets()) Tap(target.position);
  EXPECT_EQ(TakeDiary(), "Root.back Root.back Root.front ");

  // A button that is not interactable still blocks what lies beneath, so Back hears nothing, but
  // it is no longer offered as a tap target.
  root->Find("Clip/Front")->Get<Button>()->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_EQ(TapTargets().size(), 1U);
}

TEST_F(UiTest, AListScrollsByDragAndWheelWithoutClickingItsRows) {
  Node* root = Make(
      "{'size':[100,200], 'Probe':{}, 'RectClip':{}, 'ScrollView':{'content':'Rows'}, 'children':{'Rows':{"
      " 'size':[100,0], 'anchor':'Top', 'pivot':'Top', 'GridLayout':{'cell':100, 'fit':true}, 'children':{"
      " 'A':{'click':'Count(1)'}, 'Off':{'active':false}, 'B':{'click':'Count(2)'}, 'C':{'click':'Count(3)'}}}}}");
  Frame();
  TakeDiary();
  // Three active rows of 100 in a view of 200 leave 100 to scroll, as Off takes no cell. The drag
  // of 180 goes past that, and the list must settle at its end without counting as a click.
  Drag({0, -90}, {0, 90});
  Run(1);
  EXPECT_FLOAT_EQ(root->Get<ScrollView>()->NormalizedPosition().y, 0);
  Tap({0, -50});
  // At the end the lower half shows C. The wheel brings the list back to the top, where the same
  // spot shows B, so the diary reads 3 and then 2.
  Send(Kind::Wheel, {0, 0}, {0, 10});
  Tap({0, -50});
  EXPECT_EQ(TakeDiary(), "Root.3 Root.2 ");
}

TEST_F(UiTest, TextShrinksToFitAndThenOverflows) {
  auto* text = Make("{'size':[120,30], 'Text':{'size':24, 'wrap':false}}")->Get<Text>();
  text->SetText("The harbour bell");
  EXPECT_GT(text->PreferredWidth(), 122);
  // The preferred width is measured at full size and exceeds the box. The text still fits because
  // it is drawn smaller.
  EXPECT_FALSE(text->Overflows());
  // The last byte is not valid UTF-8 and must not upset the layout.
  text->SetText("The harbour bell rang thirteen times \xFF");
  EXPECT_TRUE(text->Overflows());

  text->SetTextId("hello");
  SetLocalisation("ja", [](const std::string& id) { return id + "!"; });
  // A text set by id is looked up again whenever the language changes, without another SetTextId.
  EXPECT_EQ(text->GetText(), "hello!");
  SetLocalisation("ko", [](const std::string& id) { return id + "?"; });
  EXPECT_EQ(text->GetText(), "hello?");
}

TEST_F(UiTest, ABalancedCaptionKeepsToOneLineOrEvensOutItsLines) {
  auto* text =
      Make("{'size':[140,40], 'Text':{'size':17, 'bold':true, 'lineHeight':1.05, 'balance':true}}")->Get<Text>();
  struct Case {
    const char* language;
    const char* caption;
    int lines;
  };
  for (const auto& [language, caption, lines] : {Case{"zh-cn", "上次用它是在何时？", 1},
                                                 {"ja", "瓶を空けたのは誰だった？", 2},
                                                 {"en", "Who profits if he dies first?", 2}}) {
    SetLocalisation(language, {});
    text->SetText(caption);
    const platform::TextLayout& fitted = text->Fitted();
    EXPECT_EQ(fitted.Lines(), lines) << caption;
    EXPECT_FALSE(text->Overflows()) << caption;
    EXPECT_FALSE(fitted.BreaksWords()) << caption;
    // Two even lines, where the plain wrap fills the first and leaves a word or a character or two for the second.
    if (lines == 2) {
      // Each line must stay below 105 of the 140 available, which a filled first line would
      // exceed.
      EXPECT_LT(fitted.Size().x, 140 * 0.75F) << caption;
    }
  }
  // Chinese takes two lines rather than shrink far.
  SetLocalisation("zh-cn", {});
  text->SetText("什么能确定他的死亡时间？");
  EXPECT_EQ(text->Fitted().Lines(), 2);
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersWhileFocused) {
  auto* field = Make("{'size':[200,50], 'InputField':{'characterLimit':3}}")->Get<InputField>();
  const auto type = [&](Kind kind, const char* text) {
    game->Post({kind, {}, {}, text});
    Frame();
  };
  // Nothing has the focus yet, so this letter is lost.
  type(Kind::Text, "x");
  Tap({0, 0});
  EXPECT_TRUE(IsTyping());
  // The limit of 3 counts characters, so the fourth is dropped. Backspace then takes off one whole
  // character of several bytes and leaves two.
  type(Kind::Text, "林小雨雨");
  type(Kind::KeyDown, "backspace");
  Tap({300, 0});
  EXPECT_FALSE(IsTyping());
  EXPECT_EQ(field->GetText(), "林小");
}

TEST_F(UiTest, TheCanvasKeepsTheDesignOnEveryScreen) {
  // The scale is the smaller of the two ratios to 1136 x 640, so the design always fits and the
  // other side grows. For 2400 x 1000 it is 1000 / 640 = 1.5625, and 2400 / 1.5625 gives a width
  // of 1536.
  for (const auto& [screen, canvas] :
       {std::pair<Vec2, Vec2>{{2272, 1280}, {1136, 640}}, {{2400, 1000}, {1536, 640}}, {{1024, 768}, {1136, 852}}}) {
    Boot(screen);
    const Node* root = Make("{'Canvas':{}, 'children':{'Corner':{'anchor':'TopRight'}}}");
    EXPECT_NEAR((root->LocalRect().Size() - canvas).Length(), 0, 0.01);
    // Screen positions start at the top left with y going down, so the top right corner is (width,
    // 0).
    EXPECT_NEAR((game->WorldToScreen(root->Find("Corner")->WorldPosition()) - Vec2{screen.x, 0}).Length(), 0, 0.01);
  }
}

TEST_F(UiTest, OnlyAChangeThatShowsNeedsDrawing) {
  Node* root = Make(
      "{'size':100, 'color':'red', 'children':{'Name':{'size':100, 'Text':{'text':'Ada', 'shadow':true}}, "
      "'Off':{'active':false, 'color':'ink', 'size':9}}}");
  EXPECT_TRUE(game->Draw());
  // Off is inactive, so its tween changes nothing on the screen.
  tween::MoveX(root->Find("Off"), 50, 1);
  Run(0.5);
  EXPECT_FALSE(game->Draw());
  root->Find("Name")->Get<Text>()->color.a = 0.5F;
  EXPECT_TRUE(game->Draw());

  // An opaque sheet over the whole screen hides the tree beneath it. Once the sheet has been
  // drawn, moving the root needs no new picture.
  Make("{'size':'fill', 'color':'black'}");
  game->Draw();
  root->position.x = 10;
  EXPECT_FALSE(game->Draw());
}

}  // namespace
}  // namespace engine
