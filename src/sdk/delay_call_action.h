#pragma once

#include "core/delay_call_action.h"
#include "core/ordered_map.h"
#include "core/vrell_singleton.h"

namespace Q_SDK {

// The SDK's task runner: the game's delays and named routines, and named actions that run every frame.
class DelayCallAction : public QuorVia::Core::VrellSingleton<DelayCallAction, RoutineRunner> {
 public:
  static constexpr QuorVia::Core::VrellSingletonAttribute kAttribute{"[DelayCallAction]"};
  using UpdateAction = std::function<void(float deltaSeconds)>;

  static void Create() {}
  static engine::Routine DelayFloat(float seconds, engine::Action action);
  static engine::Routine Delay(engine::Action action);
  void NextFrame(engine::Action action) { StartRoutine(Delay(std::move(action))); }

  // Replaces one of the same name. Added during a pass, it first runs in the next frame.
  void AddUpdateAction(const std::string& name, UpdateAction action);
  void RemoveUpdateAction(const std::string& name);
  void RemoveAllUpdateAction();

  void Update() override;

 private:
  OrderedMap<std::string, UpdateAction> updateActions_;
  OrderedMap<std::string, UpdateAction> updateActionsTempDic_;
  bool isRunAction_ = false;
};

}  // namespace Q_SDK
