/*
 * Passes a component's requests to the scene and the scheduler, marking each task with its owner,
 * kind and name so that the Stop functions can pick it out again.
 */
#include "engine/scene/component.h"

#include "engine/state.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // Before Awake only the flag is kept.
  if (std::exchange(enabled_, enabled) != enabled && awake_) Current().scene.Reconcile(*this);
}

TaskHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

TaskHandle Component::StartRoutine(std::string_view name, Routine routine) {
  hasTasks_ = true;
  return Current().scheduler.Start(std::move(routine), TaskKind::Routine, this, name);
}

TaskHandle Component::Invoke(std::string_view name, Seconds delay, Action call) {
  return Current().scheduler.Start(Delayed(delay, std::move(call)), TaskKind::Invoke, this, name);
}

void Component::Stop(std::string_view name) {
  Current().scheduler.StopIf(*this, [name](const Task& task) { return task.name == name; });
}

void Component::StopAllRoutines() {
  // Cleared before stopping, so a routine started while the others are being stopped sets it
  // again.
  hasTasks_ = false;
  Current().scheduler.StopIf(*this, [](const Task& task) { return task.kind == TaskKind::Routine; });
}

void Component::CancelInvokes() {
  Current().scheduler.StopIf(*this, [](const Task& task) { return task.kind == TaskKind::Invoke; });
}

}  // namespace engine
