/*
 * Boots an engine for each test and steps it by hand at 60 frames a second. Input is given in
 * world units, turned into screen positions, posted and followed by one frame. Nodes are built
 * from JSON and can carry a Probe, whose calls all land in one diary shared by every instance.
 * Taking the diary also empties it, so tests often run a frame and take it once to drop the
 * start-up entries.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/loop.h"
#include "platform/log.h"

// Writes its life cycle and its handlers' calls into a diary.
class Probe : public engine::Component {
 public:
  struct Slot {
    int number = 0;
    std::vector<engine::Ref<engine::Node>> nodes;

    static void Describe(engine::Type<Slot>& type) {
      type.Field("number", &Slot::number);
      type.Field("nodes", &Slot::nodes);
    }
  };
  struct Diary {
    std::string text;
  };

  static void Describe(engine::Type<Probe>& type) {
    type.Field("label", &Probe::label);
    type.Field("slots", &Probe::slots);
    type.Handler("Note", &Probe::Note);
    type.Handler("Count", &Probe::Count);
    type.Handler("Vanish", &Probe::Vanish);
  }

  engine::Ref<engine::Text> label;
  std::vector<Slot> slots;

  void Note(const std::string& what) { engine::Global<Diary>().text += node()->name + "." + what + " "; }
  void Count(int number) { Note(std::to_string(number)); }
  void Vanish() {
    // The node has to stay usable until the handler is done, since Note still reads its name.
    engine::Destroy(node());
    Note("vanished");
  }

  void OnConstructed() override { Note("made"); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("gone"); }
};

// The bare engine. A logged error fails the test unless it is taken.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Boot({1136, 640}); }
  ~EngineTest() override { EXPECT_EQ(errors, ""); }

  void Boot(engine::Vec2 screen) {
    engine::Engine::Options options;
    options.types.Add<Probe>("Probe");
    options.screenSize = screen;
    game.reset();
    game.emplace(std::move(options));
  }

  // JSON, with ' for ".
  static engine::Node* Make(std::string json, engine::Node* parent = nullptr) {
    // Every apostrophe turns into a quote, so the JSON cannot hold one inside a text.
    std::ranges::replace(json, '\'', '"');
    return engine::Instantiate(
        std::make_shared<engine::Template>(engine::Template{"Root", engine::Value::FromJson(json).value()}), parent);
  }

  void Run(double seconds) {
    // At least one frame runs, so Run(0) is a single step. Run(0.48) is 28.8 frames, rounded to
    // 29.
    for (long frame = std::max(1L, std::lround(seconds * 60)); frame > 0; --frame) game->Step(1.0F / 60);
  }
  void Frame() { Run(0); }

  void Send(platform::InputEvent::Kind kind, engine::Vec2 world, engine::Vec2 wheel = {}) {
    game->Post({kind, game->WorldToScreen(world), wheel, {}});
    Frame();
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    Send(platform::InputEvent::Kind::PointerDown, from);
    Send(platform::InputEvent::Kind::PointerMove, to);
    Send(platform::InputEvent::Kind::PointerUp, to);
  }
  void Tap(engine::Vec2 world) { Drag(world, world); }

  static std::string TakeDiary() { return std::exchange(engine::Global<Probe::Diary>().text, {}); }
  std::string TakeErrors() { return std::exchange(errors, {}); }

  // Declared before the listener and the game, so it is destroyed after both and the listener can
  // still append while the engine goes down.
  std::string errors;
  platform::LogListener listener{[this](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::kError) errors.append(line).append("\n");
  }};
  std::optional<engine::Engine> game;
};
