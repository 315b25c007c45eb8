/*
 * Covers node life cycle, events, delayed calls, routines, copying and reparenting. Most tests
 * build a small tree from JSON, act on it and compare the shared diary or a local string with the
 * exact order expected. Several destroy, stop or replace something while its own code is running,
 * which has to work without touching freed memory.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using SceneTest = EngineTest;

TEST_F(SceneTest, LifeCycleRunsInOrderAndWaitsForActivation) {
  Node* root = Make("{'Probe':{}, 'children':{'Kid':{'active':false, 'Probe':{}}}}");
  EXPECT_EQ(TakeDiary(), "Root.made Kid.made Root.awake Root.on ");
  root->Find("Kid")->SetActive(true);
  Frame();
  // Start comes after the enabling of all that is new in the frame, so the kid, activated late,
  // still starts together with its root.
  EXPECT_EQ(TakeDiary(), "Kid.awake Kid.on Root.start Kid.start ");
  // Switching off and on takes effect at once and repeats neither awake nor start.
  root->SetActive(false);
  root->SetActive(true);
  Destroy(root);
  Frame();
  EXPECT_EQ(TakeDiary(), "Root.off Kid.off Root.on Kid.on Root.off Kid.off Root.gone Kid.gone ");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideItsOwnHandler) {
  // The second click handler still runs after the first has destroyed the node. Off and gone
  // follow only when both are done.
  const Ref<Node> root = Make("{'size':100, 'Probe':{}, 'click':['Vanish', 'Count(2)']}");
  Frame();
  TakeDiary();
  Tap({0, 0});
  EXPECT_EQ(TakeDiary(), "Root.vanished Root.2 Root.off Root.gone ");
  EXPECT_FALSE(root);

  // The callback holds a handle to a node that is gone. Using it must end in a logged error, which
  // is taken here so that the fixture does not fail the test.
  After(Frames{1}, [root] { root->SetActive(true); });
  Frame();
  EXPECT_THAT(TakeErrors(), HasSubstr("handle to engine::Node"));
}

TEST_F(SceneTest, ACallbackMayReplaceItself) {
  Event event;
  std::string heard;
  // Forty characters are too long to be stored inside common string objects, so the captured word
  // lives on the heap. The listener has to stay alive until it returns, though it has just removed
  // itself.
  event.AddListener([&, word = std::string(40, 'a')] {
    event.RemoveAllListeners();
    event.AddListener([&] { heard += "!"; });
    heard += word.substr(0, 1);
  });
  event.Invoke();
  event.Invoke();
  // The listener added during the first Invoke waits for the second one, or there would be two
  // exclamation marks.
  EXPECT_EQ(heard, "a!");
}

TEST_F(SceneTest, DelaysOutliveTheirStarterButNeverCallIntoIt) {
  Node* root = Make("{'Probe':{}}");
  auto* probe = root->Get<Probe>();
  std::string heard;
  After(Seconds{1}, [&] { heard += "global "; });
  After(Seconds{1}, probe->Guard([&] { heard += "guarded "; }));
  probe->Invoke(Seconds{1}, [&] { heard += "late "; });
  // Invoke goes on while the node is inactive, so this one fires. The late one is dropped because
  // the node is destroyed before its second is up.
  probe->Invoke(Seconds{0.2F}, [&] { heard += "early "; });
  probe->Invoke("cancel me", Seconds{0.2F}, [&] { heard += "cancelled "; });
  probe->Stop("cancel me");
  root->SetActive(false);
  Run(0.5);
  Destroy(root);
  // Thirty frames and then 29 leave the clock one frame short of a second. The next Frame sets off
  // the global delay, and the guarded one stays silent because its owner is gone.
  Run(0.48);
  EXPECT_EQ(heard, "early ");
  Frame();
  EXPECT_EQ(heard, "early global ");
}

Routine Ticks(std::string* heard, int count) {
  for (int i = 0; i < count; ++i) {
    *heard += "t";
    co_await Frames{1};
  }
}

Routine StopsItself(Component* owner, std::string* heard) {
  // The string sits in the routine's own frame, so reading it after Stop shows whether that frame
  // was freed too early.
  const auto local = std::make_shared<std::string>(40, 'x');
  co_await Ticks(heard, 2);
  co_await Until{[&local] { return !local->empty(); }};
  // Stopping itself lets the routine run on to its next co_await, which never resumes.
  owner->Stop("me");
  *heard += local->substr(0, 1);
  co_await Seconds{0};
  *heard += "never";
}

TEST_F(SceneTest, ARoutineMayStopItselfAndEndsWithItsNode) {
  auto* probe = Make("{'Probe':{}}")->Get<Probe>();
  std::string heard;
  const TaskHandle handle = probe->StartRoutine("me", StopsItself(probe, &heard));
  // A routine runs up to its first wait inside StartRoutine, before any frame.
  EXPECT_EQ(heard, "t");
  Run(1);
  EXPECT_EQ(heard, "ttx");
  EXPECT_FALSE(handle.IsRunning());

  probe->StartRoutine(Ticks(&heard, 100));
  // Switching the node off ends the routine for good. Switching it on again does not resume it, so
  // just the first t is added.
  probe->node()->SetActive(false);
  probe->node()->SetActive(true);
  Run(1);
  EXPECT_EQ(heard, "ttxt");
}

TEST_F(SceneTest, TheTimeScaleHoldsSecondsButNotFrames) {
  std::string heard;
  SetTimeScale(0);
  After(Seconds{0.1F}, [&] { heard += "s"; });
  After(Frames{3}, [&] { heard += "f"; });
  Run(1);
  EXPECT_EQ(heard, "f");
  SetTimeScale(2);
  // Three frames at double speed make 0.1 s, just what the held delay needs.
  Run(0.05);
  EXPECT_EQ(heard, "fs");
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndOutsideReferencesStay) {
  Node* root = Make(
      "{'children':{'Outside':{}, 'Card':{'size':100, 'click':'Note(tap)',"
      " 'Probe':{'label':'Name', 'slots':[{'number':7, 'nodes':['Row/Cell*', 'Outside']}]},"
      " 'children':{'Row':{'children':{'Cell0':{}, 'Name':{'Text':{'text':'Ada'}}, 'Cell1':{}}}}}}}");
  // Paths inside the card must lead to the copy's own nodes, while Outside, which is not part of
  // the card, stays the same node. The pattern Row/Cell* takes Cell0 and Cell1 in order and leaves
  // out Name.
  Node* copy = Instantiate(root->Find("Card"), root);
  copy->name = "Copy";
  const auto* probe = copy->Get<Probe>();
  EXPECT_EQ(probe->label->node(), copy->Find("Row/Name"));
  EXPECT_EQ(probe->label->GetText(), "Ada");
  EXPECT_EQ(probe->slots.at(0).number, 7);
  EXPECT_THAT(probe->slots.at(0).nodes,
              testing::ElementsAre(copy->Find("Row/Cell0"), copy->Find("Row/Cell1"), root->Find("Outside")));
  Frame();
  TakeDiary();
  // Copy and card cover the same spot; the copy was added last, so it lies on top and gets the
  // tap.
  Tap({0, 0});
  EXPECT_TRUE(copy->SendMessage("Count", "5"));
  EXPECT_FALSE(copy->SendMessage("Nothing"));
  EXPECT_EQ(TakeDiary(), "Copy.tap Copy.5 ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionAndRefusesALoop) {
  Node* root = Make("{'children':{'A':{'at':[100,0], 'scale':2, 'rotation':90, 'children':{'B':{'at':[10,0]}}}}}");
  Node* b = root->Find("A/B");
  // The root cannot go under its own grandchild. The call is refused with an error and the tree
  // stays as it was.
  root->SetParent(b);
  EXPECT_THAT(TakeErrors(), HasSubstr("under itself"));
  b->SetParent(root, true);
  // B's offset of 10 is doubled by A's scale and turned by 90 degrees to (0, 20), which added to
  // A's (100, 0) gives (100, 20).
  EXPECT_NEAR(b->position.x, 100, 1e-3);
  EXPECT_NEAR(b->position.y, 20, 1e-3);

  const Ref<Node> child = b;
  root->DestroyChildren();
  EXPECT_EQ(root->ChildCount(), 0);
  Frame();
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace engine
