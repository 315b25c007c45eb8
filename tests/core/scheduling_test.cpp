/*
 * Checks singletons, notifications, delayed calls and timers, all advanced by stepping the
 * fixture's frames. Callbacks append a letter to one shared string, so a single comparison shows
 * what ran, how often and in which order. Several tests change a collection from inside a callback
 * that it is running. The singletons live for one run of the engine, and a restart clears the way
 * for new ones.
 */
#include "core/delay_call_action.h"
#include "core/notification_center.h"
#include "core/time_mgr.h"
#include "sdk/delay_call_action.h"
#include "support/core_fixture.h"

namespace {

using namespace QuorVia::Core;
using engine::Node;
using Singletons = CoreFixture;

class Ledger : public Singleton<Ledger> {
 public:
  void OnSingletonInit() override { ++inits; }
  int inits = 0;

 private:
  // The constructor is private, so the creator needs friendship to build the object.
  friend class QuorVia::Core::SingletonCreator;
  Ledger() = default;
};

// Has no default constructor. It still compiles as a singleton and fails with an exception when
// first asked for.
struct Needy : Singleton<Needy> {
  explicit Needy(int) {}
};

struct Lamp : VrellSingleton<Lamp> {
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

TEST_F(Singletons, APlainOneIsMadeOnceUntilItIsDisposed) {
  Ledger* first = &Ledger::Instance();
  EXPECT_EQ(&Ledger::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  first->Dispose();
  EXPECT_NE(&Ledger::Instance(), first);
  EXPECT_THAT(Needy::Instance, testing::ThrowsMessage<std::logic_error>(testing::StrEq("缺少构造函数   Needy")));
}

TEST_F(Singletons, AComponentIsBuiltAlongItsPathOrAdopted) {
  // The node exists beforehand, so the manager has to attach itself to it and not build a second
  // one.
  Node* sdk = Node::Create("Q_SDK");
  EXPECT_EQ(TimeMgr::Instance()->node()->Parent(), sdk);
  EXPECT_EQ(Lamp::Instance()->node()->Path(), "[VrellSingelton]/Lamp");

  Restart();
  // A component already in the scene becomes the instance, and its init still runs once.
  Lamp* placed = Node::Create("Desk")->Add<Lamp>();
  EXPECT_EQ(Lamp::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
}

TEST_F(Singletons, AComponentComesBackAfterDisposeButNotAfterAnyOtherEnd) {
  const engine::Ref<Lamp> first = Lamp::Instance();
  first->Dispose();
  // Asked for before the frame in which the first one goes, the second has to outlive that frame.
  const engine::Ref<Lamp> second = Lamp::Instance();
  Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);

  engine::Destroy(second->node());
  Step();
  // Destroyed without Dispose, the singleton stays null for the rest of the run.
  EXPECT_FALSE(Lamp::Instance());
  Restart();
  EXPECT_TRUE(Lamp::Instance());
}

struct Probe : engine::Component {
  void OnDestroy() override { *made = static_cast<bool>(Lamp::Instance()); }
  bool* made = nullptr;
};

TEST_F(Singletons, OnlyUnitTestModeMakesOneWhileTheGameShutsDown) {
  for (const bool testMode : {false, true}) {
    // Starts as the opposite of the expected value, so a probe that never ran fails the test.
    bool made = !testMode;
    VrellSingletonCreator::IsUnitTestMode() = testMode;
    Node::Create("Probe")->Add<Probe>()->made = &made;
    Restart();
    EXPECT_EQ(made, testMode);
  }
}

class Scheduling : public CoreFixture {
 protected:
  engine::Action Note(char letter) {
    return [this, letter] { heard += letter; };
  }

 public:
  // Public because test bodies are derived classes, in which &Scheduling::Beep may not be formed
  // for a protected member.
  void Beep() { heard += '!'; }
  std::string heard;
};

TEST_F(Scheduling, ObserversRunInOrderWhileTheirOwnersExist) {
  using enum NotificationName;
  NotificationCenter& bus = NotificationCenter::Instance();
  auto* forgetful = Node::Create("Counter")->Add<engine::Component>();
  bus.addObserver(Note('a'), forgetful, RefreshHP);
  // An observer without an owner is never called.
  bus.addObserver(Note('x'), nullptr, RefreshHP);
  bus.addObserver(
      [&](const std::any& argument) {
        heard += std::any_cast<char>(argument);
        // Observers added during a notification still run in the same round, after those already
        // there: a, b, then three times c.
        for (int i = 0; i < 3; ++i) bus.addObserver(Note('c'), this, RefreshHP);
      },
      this, RefreshHP);
  bus.addObserver(Note('g'), this, RefreshGlod);
  bus.DoNotificationCenter(RefreshHP, 'b');
  EXPECT_EQ(heard, "abccc");

  // Removes this owner's observers under all names, so g stays silent and only a is heard.
  bus.RemoveObserver(this);
  bus.DoNotificationCenter(RefreshGlod);
  bus.DoNotificationCenter(RefreshHP);
  engine::Destroy(forgetful->node());
  Step();
  bus.DoNotificationCenter(RefreshHP);
  EXPECT_EQ(heard, "abccca");
}

TEST_F(Scheduling, AWholeNumberIsSecondsOfScaledTime) {
  DelayCallAction::Instance()->DelayStart(1, Note('s'));
  CoroutineManager::Instance()->DelayStart(engine::Frames{1}, Note('f'));
  // The call given in frames still comes at scale 0, the one given in seconds does not.
  engine::SetTimeScale(0);
  Wait(5);
  EXPECT_EQ(heard, "f");
  engine::SetTimeScale(2);
  // 0.4 s at scale 2 makes 0.8 s, still short of 1.
  Wait(0.4F);
  EXPECT_EQ(heard, "f");
  Wait(2);
  EXPECT_EQ(heard, "fs");
}

TEST_F(Scheduling, ANameStopsItsEarlierRoutine) {
  DelayCallAction* runner = DelayCallAction::Instance();
  runner->AddCoroutine("top", runner->Delay(1, Note('a')));
  // Reusing the name stops the first routine, so a is never heard.
  runner->AddCoroutine("top", runner->Delay(1, Note('b')));
  runner->AddCoroutine("guide", runner->Delay(1, Note('c')));
  runner->RemoveCoroutine("guide");
  runner->RemoveCoroutine("unknown");
  Wait(2);
  EXPECT_EQ(heard, "b");
  EXPECT_EQ(Q_SDK::DelayCallAction::Instance()->node(), runner->node());
}

TEST_F(Scheduling, PerFrameActionsMayChangeTheirOwnSet) {
  Q_SDK::DelayCallAction* runner = Q_SDK::DelayCallAction::Instance();
  runner->AddUpdateAction("first", [&](float seconds) {
    heard += seconds == kFrame ? 'a' : '?';
    runner->RemoveUpdateAction("first");
    // The second action is removed before its turn and stays silent in this very frame. The third
    // one, added now, starts with the next frame, hence "acc" after two more.
    runner->RemoveUpdateAction("second");
    runner->AddUpdateAction("third", [&](float) { heard += 'c'; });
  });
  runner->AddUpdateAction("second", [&](float) { heard += 'b'; });
  Step();
  EXPECT_EQ(heard, "a");
  Step(2);
  EXPECT_EQ(heard, "acc");
}

TEST_F(Scheduling, TimerTasksFireInOrderAndDropOvershoot) {
  TimeMgr* timers = TimeMgr::Instance();
  const auto once = std::make_shared<TimeTask>(0, false, Note('a'));
  timers->AddTask(once);
  // A task that is already waiting is not added twice: a is heard once.
  timers->AddTask(once);
  timers->AddTask(0, false, Note('b'));
  timers->AddTask(2.5F * kFrame, true, Note('r'));
  Step();
  EXPECT_EQ(heard, "ab");
  Step(29);
  // 2.5 frames are reached on the third, and the extra half is dropped, so 30 frames give 10
  // calls. Carried over, it would give 12.
  EXPECT_EQ(heard, "ab" + std::string(10, 'r'));
}

TEST_F(Scheduling, ATimerTaskIsRemovedByAnEqualCallbackAlsoFromInsideItself) {
  TimeMgr* timers = TimeMgr::Instance();
  Scheduling* self = this;
  timers->AddTask(0, false, {self, &Scheduling::Beep});
  timers->AddTask(0, false, {self, &Scheduling::Beep});
  // Two tasks have equal callbacks and one call removes just one of them, so a single "!" remains.
  EXPECT_TRUE(timers->RemoveTask({self, &Scheduling::Beep}));
  EXPECT_FALSE(timers->RemoveTask(Note('x')));

  // Declared before it is assigned, so that the lambda can refer to the very callback it removes.
  TimeTaskCallback quitter;
  quitter = [&] { timers->RemoveTask(quitter); };
  timers->AddTask(0, true, quitter);
  // Follows the task that removes itself, and must not be skipped because of it.
  timers->AddTask(0, false, Note('z'));
  Step();
  EXPECT_EQ(heard, "!z");
  EXPECT_FALSE(timers->RemoveTask(quitter));
}

}  // namespace
