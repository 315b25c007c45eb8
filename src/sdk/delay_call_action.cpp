/*
 * Runs named actions every frame and passes one-off delays to RoutineRunner. Additions enter the
 * live map directly, except during Update, when they wait in a second map that is merged after the
 * pass. Removals clear both maps, so a waiting action can be cancelled too.
 */
#include "sdk/delay_call_action.h"

namespace Q_SDK {

engine::Routine DelayCallAction::DelayFloat(float seconds, engine::Action action) {
  return RoutineRunner::Delay(seconds, std::move(action));
}

engine::Routine DelayCallAction::Delay(engine::Action action) {
  return RoutineRunner::Delay(engine::Frames{1}, std::move(action));
}

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
  (isRunAction_ ? updateActionsTempDic_ : updateActions_)[name] = std::move(action);
}

void DelayCallAction::RemoveUpdateAction(const std::string& name) {
  updateActions_.erase(name);
  updateActionsTempDic_.erase(name);
}

void DelayCallAction::RemoveAllUpdateAction() {
  updateActions_.clear();
  updateActionsTempDic_.clear();
}

void DelayCallAction::Update() {
  if (updateActions_.empty()) return;
  isRunAction_ = true;
  // A copy, since an action may remove itself or another; one that was removed is not called.
  for (const auto& entry : OrderedMap(updateActions_)) {
    // Asks the live map but calls the copy: an action replaced during the pass still runs its old
    // version in this frame.
    if (updateActions_.contains(entry.first))
      engine::Shielded([&] { engine::Call(entry.second, engine::DeltaTime()); });
  }
  isRunAction_ = false;
  for (const auto& [name, action] : std::exchange(updateActionsTempDic_, {})) updateActions_[name] = action;
}

}  // namespace Q_SDK
