#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/types.h"
#include "platform/input.h"
#include "platform/painter.h"

namespace engine {

// The engine as its host sees it. There is one at a time; the functions of runtime.h speak to it.
class Engine {
 public:
  struct Options {
    Types types;
    std::string dataFolder;
    Vec2 screenSize{1136, 640};
    std::uint64_t seed = 1;
    // Seconds that go on during suspend. Without it, real time is the sum of the steps.
    std::function<double()> clock;
  };

  explicit Engine(Options options);
  // Sends OnApplicationQuit, destroys the scene, then the globals.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Handled in the next Step.
  void Post(platform::InputEvent event);
  // Sends OnApplicationPause when the state changes.
  void SetPaused(bool paused);
  // One frame: input, Start, fixed steps, Update, routines and delays, tweens, LateUpdate, destruction, layout.
  void Step(float seconds);
  // Makes the draw list; true when it differs from the last one. A host that shows nothing need not call it.
  bool Draw();
  const platform::DrawList& GetDrawList() const;

  bool QuitRequested() const;
  Vec2 WorldToScreen(Vec2 world) const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
