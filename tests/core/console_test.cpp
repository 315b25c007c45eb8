/*
 * Drives the developer console and the on-screen log as a player would, with key, pointer and text
 * events. Each event goes to the immediate GUI first and reaches the engine only if the GUI leaves
 * it; frames then run before the next event. The tests read the outcome from the open panel's
 * captions, the time scale and the log components. Pages have to be registered before the console
 * is initialised, which the fixture's start does.
 */
#include <numbers>

#include "core/devconsole/dev_gui_renderer.h"
#include "core/devconsole/dev_pages.h"
#include "core/devconsole/develope_manager.h"
#include "core/devconsole/log_to_screen.h"
#include "core/settings.h"
#include "engine/ui/input_field.h"
#include "support/core_fixture.h"

namespace {

using namespace QuorVia::Develope;
using engine::Vec2;
using Kind = platform::InputEvent::Kind;
using testing::ElementsAre;

struct Cheats {
  int presses = 0;
  std::string typed;
};

class CheatPage : public DevelopeButtonRegister {
 public:
  void Init() override {
    // The callbacks keep this reference after Init returns, so the counters live in engine::Global
    // and not in the page. The tests read the same object.
    Cheats& cheats = engine::Global<Cheats>();
    AddDelegateButton([&cheats] { return "Gold " + std::to_string(cheats.presses); }, [&cheats] { ++cheats.presses; });
    AddInput("Clue", [&cheats](const std::string& text) { cheats.typed = text; });
  }
  std::string foldRoot() const override { return "Cheats/"; }
  int index() const override { return -1000; }
};

// Being a component, this page is not created with new: InitAuto skips it and logs that once.
class ComponentPage final : public CheatPage, public engine::Component {};

class Console : public CoreFixture {
 protected:
  void Start(bool developer) {
    if (developer) Settings::Override("BuildSet", R"({"db":500})");
    DevUtility::AddPage<CheatPage>();
    DevUtility::AddPage<ComponentPage>();
    DevelopeManager::InitAuto();
    Step();
  }
  // Sends one event and runs two frames of engine and GUI, so a press and its release never share
  // a frame.
  void Send(const platform::InputEvent& event) {
    if (!gui.Post(event)) Engine().Post(event);
    for (int frame = 0; frame < 2; ++frame) {
      Step();
      gui.Step(kFrame);
    }
  }
  void Key(const char* name) {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) Send({.kind = kind, .text = name});
  }
  // Items count from 0 in the order of Captions(). The rectangle's centre needs 100 added to y to
  // match pointer coordinates, and the move comes first so that the pointer is over the item when
  // it is pressed.
  void Click(int item) {
    const Vec2 at = DevGUIRenderer::Root().GetRect(item).Centre() + Vec2{0, 100};
    for (const Kind kind : {Kind::PointerMove, Kind::PointerDown, Kind::PointerUp}) Send({kind, at});
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const DevItem& item : DevGUIRenderer::CurrentPannel()->GetContents()) captions.push_back(item->NameID);
    return captions;
  }

  platform::Gui gui{{1136, 640}};
};

TEST_F(Console, AReleaseBuildHasOnlyTheTimeKeys) {
  Start(false);
  Key("escape");
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
  const std::tuple<float, const char*, float> cases[] = {
      {64, ".", 100}, {0.015F, ",", 0.01F}, {4, "m", 0.1F}, {4, "/", 1}};
  // The keys have to give exact values: 64 goes up to 100, 0.015 down to 0.01, and 4 becomes 0.1
  // or 1.
  for (const auto& [before, key, after] : cases) {
    engine::SetTimeScale(before);
    Key(key);
    EXPECT_EQ(engine::TimeScale(), after) << key;
  }

  // The last case left the scale at 1. If a focused field let the shortcut through, "m" would make
  // it 0.1.
  engine::Node* field = engine::Node::Create("Name");
  field->Add<engine::InputField>()->OnPointerClick({});
  Key("m");
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(Console, PagesAreReachedByClicksAndKeptWhileItIsClosed) {
  Start(true);
  Key("escape");
  EXPECT_THAT(Captions(), ElementsAre("关闭", "Cheats", "总游戏时长", "本次游戏时长", "打开LogViewer"));
  EXPECT_EQ(Logged("ComponentPage 进行new操作,跳过"), 1);
  // The first click opens Cheats and the second presses the gold button, which has index 1 there
  // because index 0 leads back. Closing and reopening keeps the page, and the caption is built
  // anew with the count.
  Click(1);
  Click(1);
  Key("escape");
  Key("escape");
  EXPECT_THAT(Captions(), ElementsAre("返回", "Gold 1", "Clue"));

  Click(2);
  Send({.kind = Kind::Text, .text = "m"});
  Key("m");
  EXPECT_EQ(engine::Global<Cheats>().typed, "m");
  EXPECT_EQ(engine::TimeScale(), 1);

  // Back at the root, index 4 is the log viewer's entry, which also closes the console.
  Click(0);
  Click(4);
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
  EXPECT_TRUE(engine::FindComponent<LogViewer>()->IsShown());
}

TEST_F(Console, APathThroughALabelIsAnErrorThatTheCallbackHears) {
  Start(true);
  std::string heard;
  DevelopeManager::OnLogCallback() = [&](const std::string& line) { heard += line; };
  platform::LogWarning("not an error");
  // The path names a label, which cannot hold children. The new item still appears, at the end of
  // the panel on show.
  DevViewMaker::AddContent("总游戏时长", std::make_shared<DevLabel>("Stray", nullptr));
  Step();
  EXPECT_EQ(Captions().back(), "Stray");
  // The pattern has to match all that was heard, so a forwarded warning would break it.
  EXPECT_THAT(heard,
              testing::MatchesRegex("<color=red><color=red>.*type==DevLabel , 不是 IDevGUIContainer 类型</color>"));
}

TEST_F(Console, FiveCirclesOpenTheLogViewer) {
  Start(true);
  Send({Kind::PointerDown, {668, 320}});
  for (int step = 1; step <= 80; ++step) {
    // A turn takes 16 moves of pi/8, so 80 moves make five turns. The check precedes the move: at
    // step 64 it has seen 63 moves. From step 65 on the viewer may open.
    EXPECT_TRUE(step > 64 || !engine::FindComponent<LogViewer>()->IsShown());
    const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 8;
    Send({Kind::PointerMove, Vec2{568, 320} + Vec2{std::cos(angle), std::sin(angle)} * 100});
  }
  EXPECT_TRUE(engine::FindComponent<LogViewer>()->IsShown());
}

TEST_F(Console, TheOnScreenLogCollapsesRepeatsAndReopensOnAnError) {
  auto* log = engine::Node::Create("Log")->Add<LogToScreen>();
  log->SetShown(false);
  log->collapse = true;
  for (const char* line : {"a", "a", "a", "b", "a"}) platform::LogWarning(line);
  // Only neighbours merge: a a a b a becomes a, b, a. A hidden log still collects lines.
  EXPECT_EQ(log->VisibleEntries().size(), 3U);
  EXPECT_FALSE(log->IsShown());
  platform::LogError("an error for the on-screen log");
  EXPECT_TRUE(log->IsShown());

  // An error shows where it was raised; a warning only itself.
  const std::vector<LogToScreen::Entry> entries = log->VisibleEntries();
  EXPECT_EQ(entries.front().Shown(), "a");
  EXPECT_THAT(entries.back().Shown(), testing::StartsWith("an error for the on-screen log\n"));
  EXPECT_GE(std::ranges::count(entries.back().stackTrace, '\n'), 3);
}

TEST_F(Console, TheOnScreenLogIsDraggedByItsTitleAndStaysOnTheScreen) {
  auto* log = engine::Node::Create("Log")->Add<LogToScreen>();
  Send({Kind::PointerMove, {1, 1}});
  const engine::Rect first = log->windowRect;
  EXPECT_EQ(first, (engine::Rect{{0, 0}, {1136, 160}}));
  // The title runs along the window's top.
  const Vec2 title{568, 14};
  Send({Kind::PointerMove, title});
  Send({Kind::PointerDown, title});
  Send({Kind::PointerMove, title + Vec2{0, 200}});
  EXPECT_EQ(log->windowRect.min, (Vec2{0, 200}));
  // Unlimited, the window's top would land at 900; it stops at 480, where its 160 units still fit
  // into 640.
  Send({Kind::PointerMove, title + Vec2{0, 900}});
  Send({Kind::PointerUp, title + Vec2{0, 900}});
  EXPECT_EQ(log->windowRect.min, (Vec2{0, 640 - 160}));
  EXPECT_EQ(log->windowRect.Size(), first.Size());
  // A press elsewhere moves nothing.
  const Vec2 body = log->windowRect.min + Vec2{500, 50};
  for (const Kind kind : {Kind::PointerMove, Kind::PointerDown}) Send({kind, body});
  Send({Kind::PointerMove, body + Vec2{0, -300}});
  Send({Kind::PointerUp, body + Vec2{0, -300}});
  EXPECT_EQ(log->windowRect.min, (Vec2{0, 640 - 160}));
}

}  // namespace
