#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class TaskKind { Global, Routine, Invoke };

struct Task {
  Routine routine;
  TaskKind kind;
  Ref<Component> owner;
  std::string name;
  bool stopped = false;

  bool Ended() const { return stopped || (kind != TaskKind::Global && !owner); }
};

// Resumes routines, in the order in which they were started.
class Scheduler {
 public:
  TaskHandle Start(Routine routine, TaskKind kind, Component* owner, std::string_view name);
  void StopIf(const Component& owner, const std::function<bool(const Task&)>& matches);
  void Step();
  void DropEnded();
  void Clear();

 private:
  std::vector<std::shared_ptr<Task>> tasks_;
};

template <class Wait>
Routine Delayed(Wait wait, Action call) {
  co_await wait;
  if (call) call();
}

}  // namespace engine
