/*
 * Checks tweens, sequences, animation clips, curves and box triggers by stepping the engine and
 * comparing positions at chosen times. Callbacks write letters or counts, so one comparison covers
 * both their order and how often they ran.
 */
#include "engine/animation/animation.h"
#include "engine/animation/curve.h"
#include "engine/animation/trigger.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, ATweenRunsWhileInactiveAndDiesWithItsTarget) {
  Node* node = Node::Create("N");
  node->SetActive(false);
  int done = 0;
  const Tween move = tween::MoveX(node, 100, 1).OnComplete([&] { ++done; });
  // The default ease slows towards the end: half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
  Run(0.5);
  EXPECT_NEAR(node->position.x, 75, 0.01);
  Run(0.5);
  EXPECT_EQ(node->position.x, 100);
  EXPECT_FALSE(move);

  // The sequence has no target of its own, but the move inside it has. Destroying the node must
  // keep the callback after that move from running, so done stays at 1.
  tween::Sequence().Append(tween::MoveX(node, 0, 1)).AppendCallback([&] { ++done; });
  Destroy(node);
  Run(2);
  EXPECT_EQ(done, 1);
}

TEST_F(MotionTest, ASequenceRestartsFromItsFirstValues) {
  Node* node = Node::Create("N");
  std::string heard;
  const Tween sequence = tween::Sequence(node)
                             .AppendCallback([&] { heard += "a"; })
                             .Append(tween::MoveX(node, 10, 1))
                             .Join(tween::MoveY(node, 5, 0.5F))
                             .Append(tween::MoveX(node, 30, 1).SetEase(Ease::Linear))
                             .InsertCallback(1.2F, [&] { heard += "b"; })
                             .OnComplete([&] { heard += "c"; })
                             .SetAutoKill(false);
  // The first move and its joined partner end at 1 s. Half of the linear move from 10 to 30 is
  // then done, which gives 20.
  Run(1.5);
  EXPECT_NEAR(node->position.x, 20, 0.01);
  sequence.Restart();
  EXPECT_EQ(node->position, Vec2{});
  // The first run was cut off after a and b. The restart plays both again and reaches the end, so
  // c comes once.
  Run(3);
  EXPECT_EQ(heard, "ababc");

  // Rewind also pauses, so a second of frames moves nothing. Complete(false) then jumps to the end
  // values without calling any callback.
  sequence.Rewind();
  Run(1);
  EXPECT_EQ(node->position, Vec2{});
  sequence.Complete(false);
  EXPECT_EQ(node->position, (Vec2{30, 5}));
  EXPECT_EQ(heard, "ababc");
}

TEST_F(MotionTest, LoopsTurnsAndShakes) {
  Node* node = Node::Create("N");
  const Tween yoyo = tween::MoveY(node, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  tween::Rotate(node, -360, 2.5F, true).SetEase(Ease::Linear);
  // The yoyo is a quarter of the way back from 10, at 7.5, and the turn is half done. A full turn
  // of -360 must not be shortened to nothing.
  Run(1.25);
  EXPECT_NEAR(node->position.y, 7.5, 0.01);
  EXPECT_NEAR(node->rotation, -180, 0.01);
  tween::Kill(node);
  EXPECT_FALSE(yoyo);

  int beats = 0;
  // This sequence belongs to no node and counts one beat at the start of each of its three loops.
  tween::Sequence().AppendCallback([&] { ++beats; }).AppendInterval(1).SetLoops(3);
  const Vec2 rest = node->position;
  tween::Shake(node, 0.5F, {8, 0}, 50, false);
  Run(0.12);
  EXPECT_NE(node->position, rest);
  Run(5);
  // A shake has to put the node back exactly, or repeated shakes would make it drift.
  EXPECT_EQ(node->position, rest);
  EXPECT_EQ(beats, 3);
}

TEST_F(MotionTest, ACallbackMayKillOrRestartItsOwnTween) {
  Node* node = Node::Create("N");
  int rounds = 0;
  Tween again;
  // The handle is captured by reference because it is assigned only after the callback has been
  // made.
  again = tween::MoveX(node, 1, 0.1F).OnComplete([&] {
    if (++rounds < 3) again.Restart();
  });
  const Tween cut = tween::Sequence();
  cut.AppendCallback([cut] { cut.Kill(); }).AppendCallback([] { FAIL(); }).OnComplete([] { FAIL(); });
  Run(1);
  EXPECT_EQ(rounds, 3);
}

TEST_F(MotionTest, TypingCountsCharactersNotBytesOrTags) {
  auto* text = Make("{'size':[400,40], 'Text':{}}")->Get<Text>();
  // Four characters show once the tags are left out, so 0.75 s of a linear second gives 3. After
  // completion -1 stands for no limit.
  tween::Type(text, "雨の<color=#ff0000>港町</color>", 1).SetEase(Ease::Linear);
  Run(0.75);
  EXPECT_EQ(text->VisibleCharacters(), 3);
  tween::Complete(text);
  EXPECT_EQ(text->VisibleCharacters(), -1);
}

TEST_F(MotionTest, AClipsEventCanHoldIt) {
  Node* root = Make(
      "{'Probe':{}, 'Animation':{'autoplay':true, 'clips':{'go':{'Car.x':[[0,0],[2,200]],"
      " 'Car.active':[[0,true],[2,false]], 'events':[[1,'Note(half)'],[2,'Note(end)']]}}}, 'children':{'Car':{}}}");
  auto* animation = root->Get<Animation>();
  // Speed 0 from inside the event at 1 s freezes the clip at x = 100, though Run(3) would carry it
  // past its end.
  animation->clips.all[0].cues[0].event.AddListener([&] { animation->speed = 0; });
  Frame();
  TakeDiary();
  Run(3);
  EXPECT_EQ(root->Find("Car")->position.x, 100);
  // The second that remains takes 0.5 s at double speed, so 0.6 s is enough to reach the last
  // event.
  animation->speed = 2;
  Run(0.6);
  EXPECT_EQ(TakeDiary(), "Root.half Root.end ");
  EXPECT_FALSE(root->Find("Car")->ActiveSelf());
  EXPECT_FALSE(animation->IsPlaying());

  const Curve curve{{{0, 1}, {1, 3}}};
  EXPECT_EQ(curve.Evaluate(0.5F), 2);
  // Past its last key a curve keeps that key's value.
  EXPECT_EQ(curve.Evaluate(9), 3);
}

struct Gate : Component, TriggerHandler {
  std::string heard;
  void OnTriggerEnter(BoxTrigger& other) override { heard += "+" + other.node()->name; }
  void OnTriggerExit(BoxTrigger& other) override { heard += "-" + other.node()->name; }
};

TEST_F(MotionTest, TriggersReportEachCrossingOnce) {
  Node* root =
      Make("{'children':{'Gate':{'size':20, 'BoxTrigger':{}}, 'Bar':{'at':[-50,0], 'size':4, 'BoxTrigger':{}}}}");
  const auto* gate = root->Find("Gate")->Add<Gate>();
  // The boxes overlap while the bar is within 12 of the centre, 10 from the gate and 2 from the
  // bar, so one pass gives one enter and one exit.
  tween::MoveX(root->Find("Bar"), 50, 1);
  Run(1);
  EXPECT_EQ(gate->heard, "+Bar-Bar");
}

}  // namespace
}  // namespace engine
