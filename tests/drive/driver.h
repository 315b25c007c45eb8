#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/scene/node.h"

// The whole game without a screen, on a virtual clock, played the way a finger plays it. Positions are canvas units
// with the origin at the centre and y up. What cannot be done throws std::runtime_error.
class Driver {
 public:
  // A Wednesday noon. Fixed, so that a run can be repeated.
  static constexpr std::int64_t kDefaultNow = 1'760'529'600;
  static constexpr int kFramesPerSecond = 60;

  struct Options {
    Application::Options game;
    std::int64_t now = kDefaultNow;
    int zone_offset = 0;
  };
  struct Target {
    std::string path;
    engine::Vec2 position;
    engine::Ref<engine::Node> node;
  };
  struct ShownText {
    std::string path;
    std::string text;  // without markup
    bool overflows = false;
  };

  // Starts the game and runs its first frame.
  explicit Driver(Options options);

  // These six are the only ways to act on the game. Each takes a few frames, and passes itself to `recorder`.
  void Wait(double seconds);
  void Away(double seconds);
  void Tap(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Key(const std::string& name);
  void Type(const std::string& text);

  std::vector<Target> Targets() const;
  std::vector<ShownText> Texts() const;
  void Shot(const std::string& file);

  // False once the game has quit.
  bool IsRunning() const { return game_.has_value(); }
  int Taps() const { return taps_; }
  std::uint64_t Seed() const { return options_.game.seed; }
  platform::VirtualClock& Clock() { return clock_; }
  platform::NullDesktop& Desktop() { return desktop_; }
  Application& Game();

  // Hears each action as the command that would repeat it.
  std::function<void(const std::string& command)> recorder;
  // Runs after each frame, given the real seconds that its step took.
  std::function<void(double seconds)> on_frame;

 private:
  void Begin(const std::string& command);
  void RequireRunning() const;
  void Frame();
  void Send(const platform::InputEvent& event);
  void SendPointer(platform::InputEvent::Kind kind, engine::Vec2 position);

  Options options_;
  platform::VirtualClock clock_;
  platform::NullDesktop desktop_;
  std::optional<Application> game_;
  int taps_ = 0;
};
