#include "engine/scene/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// The caller's copy keeps the coroutine alive even if it stops itself.
void Advance(const std::shared_ptr<Task>& task) {
  bool goesOn = false;
  Shielded([&] { goesOn = !task->Ended() && task->routine.Advance(); });
  if (!goesOn) task->stopped = true;
}

}  // namespace

bool TaskHandle::IsRunning() const {
  const std::shared_ptr<Task> task = task_.lock();
  return task && !task->Ended();
}

void TaskHandle::Stop() const {
  if (const std::shared_ptr<Task> task = task_.lock()) task->stopped = true;
}

TaskHandle Scheduler::Start(Routine routine, TaskKind kind, Component* owner, std::string_view name) {
  const auto task = std::make_shared<Task>(Task{std::move(routine), kind, owner, std::string(name)});
  tasks_.push_back(task);
  Advance(task);
  return TaskHandle(task);
}

void Scheduler::StopIf(const Component& owner, const std::function<bool(const Task&)>& matches) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner && matches(*task)) task->stopped = true;
  }
}

void Scheduler::Step() {
  for (const auto& task : std::vector(tasks_)) Advance(task);
  DropEnded();
}

void Scheduler::DropEnded() {
  // Freed after the list is in order again, since a routine's locals may start another as they go.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (task->Ended()) ended.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

void Scheduler::Clear() {
  while (!tasks_.empty()) const auto ended = std::exchange(tasks_, {});
}

}  // namespace engine
