/*
 * Counts down a list of shared timer tasks and runs the callback of those whose time is up. The
 * list refuses null and a task it already holds, and drops a one-shot task once it has fired.
 */
#include "core/time_mgr.h"

#include <algorithm>

namespace QuorVia::Core {

void TimeMgr::AddTask(float delay, bool repeat, TimeTaskCallback callback) {
  AddTask(std::make_shared<TimeTask>(delay, repeat, std::move(callback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> task) {
  if (task && std::ranges::find(taskList_, task) == taskList_.end()) taskList_.push_back(std::move(task));
}

bool TimeMgr::RemoveTask(const TimeTaskCallback& callback) {
  if (!callback) return false;
  const auto found =
      std::ranges::find_if(taskList_, [&](const auto& task) { return task->timeTaskCallBack == callback; });
  if (found == taskList_.end()) return false;
  taskList_.erase(found);
  return true;
}

void TimeMgr::Tick() {
  for (size_t i = 0; i < taskList_.size();) {
    // Held here, since its callback may remove it.
    const std::shared_ptr<TimeTask> task = taskList_[i];
    task->timeDelay -= engine::DeltaTime();
    if (task->timeDelay > 0) {
      ++i;
      continue;
    }
    engine::Shielded(task->timeTaskCallBack);
    if (task->repeat) {
      task->timeDelay = task->timeDelayOnly;
    } else {
      std::erase(taskList_, task);
    }
    // A task that has left the list lets its successor slide into slot i, so the index moves on
    // only while the same task stands there.
    if (i < taskList_.size() && taskList_[i] == task) ++i;
  }
}

}  // namespace QuorVia::Core
