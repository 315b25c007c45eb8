/*
 * Runs the flip-book players, the carousel and the progress bar on bare engine nodes, without
 * starting the game. What plays or slides past is gathered in a string of one-digit names, so that
 * order, repeats and stops are checked in one comparison. This holds only while there are at most
 * ten frames or items.
 */
#include "engine/engine_fixture.h"
#include "ui/widgets/play_frame_by_sprites.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scroll_flow.h"
#include "ui/widgets/ui_image_animation.h"

namespace {

class FlipBookTest : public EngineTest {
 protected:
  static std::vector<engine::SpritePtr> Frames(int count) {
    std::vector<engine::SpritePtr> frames;
    for (int i = 0; i < count; ++i) {
      auto frame = std::make_shared<engine::Sprite>();
      frame->name = std::to_string(i);
      frames.push_back(frame);
    }
    return frames;
  }
  // The frames shown in the next three seconds.
  std::string Watch() {
    std::string seen;
    for (int frame = 0; frame < 180; ++frame) {
      // A sprite is added only when it differs from the last one noted, so one held for many
      // frames gives one digit. Two passes of a one-sprite book therefore read "0", not "00".
      if (image->sprite && !seen.ends_with(image->sprite->name)) seen += image->sprite->name;
      Frame();
    }
    return seen;
  }

  engine::Node* node = engine::Node::Create("Book");
  engine::Image* image = node->Add<engine::Image>();
};

TEST_F(FlipBookTest, SpritesPlayTheirPassesAndThenEnd) {
  struct Case {
    PlayFrameType type;
    int frames, passes;
    const char* seen;
  };
  auto* book = node->Add<PlayFrameBySprites>();
  book->m_PlaySpd = 0.1F;
  book->m_EndType = PlayFrameEndType::Disable;
  // The book without passes comes first because Watch would also note a sprite left by an earlier
  // book. Two ping-pong passes are one way there and one back: 0 1 2, then 1 0.
  for (const Case& test : {Case{PlayFrameType::Forward, 3, 0, ""}, Case{PlayFrameType::Forward, 3, 2, "012012"},
                           Case{PlayFrameType::PingPong, 3, 2, "01210"}, Case{PlayFrameType::PingPong, 1, 2, "0"}}) {
    book->m_PlayType = test.type;
    book->m_SpriteList = Frames(test.frames);
    book->m_RepeatTime = test.passes;
    // The end type switches the node off after a book, so it has to be on again before the next.
    node->SetActive(true);
    book->Play();
    EXPECT_EQ(Watch(), test.seen);
    EXPECT_FALSE(node->ActiveSelf());
  }
}

TEST_F(FlipBookTest, AnAnimationRestsOnItsLastFrameAndCallsBackOnce) {
  auto* animation = node->Add<UIImageAnimation>();
  animation->SpriteFrames = Frames(4);
  int ends = 0;
  animation->setEndCallBack([&] { ++ends; });
  animation->Play();
  EXPECT_EQ(Watch(), "0123");
  animation->LoopTime = 2;
  animation->Play();
  EXPECT_EQ(Watch(), "01230123");
  // Still 1 after the second Play: the callback was used up by the first end.
  EXPECT_EQ(ends, 1);
}

class CarouselTest : public EngineTest {
 protected:
  CarouselTest() {
    flow->Rect = flow->node();
    // An item's v runs from 0 to 1 across the row, and 0.5 is the centre: position 0, with scale
    // and alpha at their peak.
    flow->PositionCurve.points = {{0, -1}, {1, 1}};
    flow->ScaleCurve.points = flow->ApaCurve.points = {{0, 0}, {0.5F, 1}, {1, 0}};
    flow->MoveEnd.Add(flow, [this](UI_Control_ScrollFlow_Item* item) { centred += std::to_string(item->index); });
  }
  // Replaces the row and forgets what was centred before. Refresh comes after the last item, and
  // reports item 0 as centred, so the record starts with "0".
  void Fill(int count) {
    centred.clear();
    flow->Clear();
    for (int i = 0; i < count; ++i) {
      auto* item = engine::Node::Create("Item")->Add<UI_Control_ScrollFlow_Item>();
      item->index = i;
      item->node()->size = {100, 100};
      item->node()->Add<engine::Image>()->hit = true;
      flow->AddChild(item);
    }
    flow->Refresh();
  }
  void Turn(std::string_view steps) {
    for (const char step : steps) {
      step == '>' ? flow->ToNext() : flow->ToBefore();
      // Lets the slide finish and report its item before the next step.
      Run(0.5);
    }
  }

  UI_Control_ScrollFlow* flow = engine::Node::Create("Carousel")->Add<UI_Control_ScrollFlow>();
  std::string centred;
};

TEST_F(CarouselTest, AShortRowStopsAtItsEndsAndALongOneWraps) {
  Fill(3);
  // The first step back and the last step forward find no neighbour and report nothing, which
  // leaves 0, 1, 2.
  Turn("<>>>");
  EXPECT_EQ(centred, "012");
  Fill(6);
  // Seven steps forward from 0 pass 5 and come round to 0 and 1. The two back go through 0 to 5.
  Turn(">>>>>>><<");
  EXPECT_EQ(centred, "0123450105");
  EXPECT_EQ(flow->Items.size(), 6U) << "the first row must not be taken in again";
}

TEST_F(CarouselTest, ATappedItemSlidesToTheCentreAndInFrontOfItsNeighbours) {
  Fill(6);
  // Item 0 is already in the centre, so this tap reports nothing. The next one hits item 1, to its
  // right.
  Tap({0, 0});
  Tap({200, 0});
  Run(0.5);
  EXPECT_EQ(centred, "01");
  EXPECT_NEAR(flow->Current->node()->position.x, 0, 0.1);
  for (const auto& item : flow->Items) {
    // Only items near the centre can overlap the current one. A higher sibling index is drawn
    // later and so in front; the current item meets itself here, hence "at most".
    if (std::abs(item->v - 0.5F) < 0.3F) {
      EXPECT_LE(item->node()->SiblingIndex(), flow->Current->node()->SiblingIndex());
    }
  }
}

}  // namespace

using ProgressBarTest = EngineTest;

// The bar is handed its fill only, and has to find the mask in the tree by itself. The background
// shares the bar's node, so it is the image that is disabled while the node stays active.
TEST_F(ProgressBarTest, HidingAMaskedBarHidesItsBackgroundAndMaskButNotItsNode) {
  engine::Node* node = engine::Node::Create("Bar");
  auto* background = node->Add<engine::Image>();
  auto* bar = node->Add<ProgressBar>();
  bar->m_BarImage = engine::Node::Create("Fill", node)->Add<engine::Image>();
  engine::Node* mask = engine::Node::Create("Mask", node);
  mask->Add<engine::Image>();

  bar->SetActive(false);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_FALSE(background->IsEnabled());
  EXPECT_FALSE(bar->m_BarImage->node()->ActiveSelf());
  EXPECT_FALSE(mask->ActiveSelf());
  bar->SetActive(true);
  EXPECT_TRUE(background->IsEnabled());
  EXPECT_TRUE(bar->m_BarImage->node()->ActiveSelf());
  EXPECT_TRUE(mask->ActiveSelf());
}
