#pragma once

#include <random>
#include <unordered_map>
#include <vector>

#include "engine/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/input_router.h"

namespace engine {

// The engine's insides, for its own files only.
struct Engine::State {
  Options options;
  std::mt19937_64 random;

  std::int64_t frame = 0;
  double time = 0;
  double unscaledTime = 0;
  double clockAtStart = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDebt = 0;
  float timeScale = 1;
  bool paused = false;
  bool quitRequested = false;
  bool quitting = false;

  std::string language = "en";
  std::function<std::string(const std::string&)> lookUpText;
  int localisation = 0;  // counts changes, so that a text knows when to look its id up again

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> globals;
  std::unordered_map<std::type_index, void*> globalsByType;

  Scene scene;
  Scheduler scheduler;
  TweenPlayer tweens;
  InputRouter input;

  Affine worldToScreen;
  platform::DrawList drawn, scratch;
};

// Throws when no engine is running.
Engine::State& Current();

}  // namespace engine
