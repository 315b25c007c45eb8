#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime.h"

namespace Q_SDK {

// What the SDK needs of the subsystems above it. The application fills it in before the first scene.
struct Hooks {
  static Hooks& Get() { return engine::Global<Hooks>(); }

  engine::Action initAnalytics;
  engine::Action createAds;
  engine::Action exitAds;
  std::function<std::string()> analyticsDeviceId = [] { return std::string(); };
  // The game clock's base, in Unix seconds at start-up.
  std::function<std::int64_t()> gameServerTime = [] { return std::int64_t{0}; };
};

}  // namespace Q_SDK
