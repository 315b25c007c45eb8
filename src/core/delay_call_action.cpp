/*
 * Starts coroutines that wait and then run an action, and keeps the handles of named ones so that
 * they can be stopped by name. DelayStart keeps no handle, so its actions can't be removed that
 * way. The two singletons differ in the object they live on.
 */
#include "core/delay_call_action.h"

#include "core/hooks.h"
#include "core/vrell_singleton.h"

void RoutineRunner::DelayStart(float seconds, engine::Action action) {
  StartRoutine(Delay(seconds, std::move(action)));
}

void RoutineRunner::DelayStart(engine::Frames frames, engine::Action action) {
  StartRoutine(Delay(frames, std::move(action)));
}

// The action is taken by value, so the coroutine owns it across the wait.
engine::Routine RoutineRunner::Delay(float seconds, engine::Action action) {
  co_await engine::Seconds{seconds};
  if (action) action();
}

engine::Routine RoutineRunner::Delay(engine::Frames frames, engine::Action action) {
  co_await frames;
  if (action) action();
}

void RoutineRunner::AddCoroutine(const std::string& name, engine::Routine routine) {
  RemoveCoroutine(name);
  const engine::TaskHandle task = StartRoutine(std::move(routine));
  // The entry stays after the routine has ended, until it is replaced or removed, so Stop may be
  // called on a finished task.
  m_Coroutines[name] = task;
}

void RoutineRunner::RemoveCoroutine(const std::string& name) {
  if (const auto entry = m_Coroutines.extract(name)) entry.mapped().Stop();
}

void RoutineRunner::RemoveAllCoroutine() {
  // The member is emptied before the first stop, so nothing a stop sets off can change the map
  // being walked.
  for (const auto& [name, task] : std::exchange(m_Coroutines, {})) task.Stop();
}

engine::Ref<DelayCallAction> DelayCallAction::Instance() {
  return QuorVia::Core::ComponentOnOwnObject<DelayCallAction>("[DelayCallAction]");
}

engine::Ref<CoroutineManager> CoroutineManager::Instance() {
  return QuorVia::Core::ComponentOnFirstUse<CoroutineManager>([] {
    engine::Node* host = CoreHooks::Get().gameManagerNode();
    return host ? host : engine::Node::Create("CoroutineManager");
  });
}
