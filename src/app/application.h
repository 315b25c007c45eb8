#pragma once

#include <cstdint>
#include <string>

#include "engine/loop.h"
#include "platform/gui.h"
#include "platform/host.h"

inline constexpr platform::Vec2 kDefaultScreenSize{1136, 640};

// One run of the game, without a screen or a loop of its own: main(), the driver and the tests supply those.
class Application {
 public:
  struct Options {
    platform::Folders folders;
    platform::Device device;
    platform::Vec2 screen_size = kDefaultScreenSize;
    std::uint64_t seed = 1;
    // A built-in template. With none, the start hooks run over an empty scene.
    std::string first_scene = "Main";
  };

  // Without `audio` the game is silent.
  Application(const Options& options, platform::Clock& clock, platform::Desktop& desktop,
              platform::Audio* audio = nullptr);

  void Post(const platform::InputEvent& event);
  // The game takes no steps while it is in the background.
  void SetBackground(bool background);
  void Step(float seconds);
  // Makes the draw list; true when it differs from the last one.
  bool Draw();
  const platform::DrawList& GetDrawList() const;

  bool IsTyping() const;
  platform::Host::Exit RequestedExit() const;
  platform::Host& GetHost() { return host_; }
  const engine::Engine& GetEngine() const { return engine_; }

 private:
  platform::Host host_;
  platform::Gui gui_;
  engine::Engine engine_;
  platform::DrawList with_gui_;  // empty while the GUI shows nothing
};
