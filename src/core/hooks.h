#pragma once

#include <functional>
#include <string>

#include "engine/runtime.h"
#include "engine/scene/component.h"

// What the core needs of the subsystems above it. The application fills it in before the first scene.
struct CoreHooks {
  static CoreHooks& Get() { return engine::Global<CoreHooks>(); }

  std::function<engine::Node*()> gameManagerNode = []() -> engine::Node* { return nullptr; };
  std::function<std::string(const std::string&)> textById = [](const std::string& id) { return id; };
  std::function<std::string(int)> textByNumber = [](int id) { return std::to_string(id); };
};
