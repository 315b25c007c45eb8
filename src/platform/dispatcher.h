#pragma once

#include <functional>
#include <memory>

namespace platform {

// Carries work between the main thread and the workers. An exception that leaves a task is logged as an error.
class Dispatcher {
 public:
  using Task = std::function<void()>;
  // Queues a task for the main thread. Safe to keep for ever: once the dispatcher is gone it drops the task.
  using Mailbox = std::function<void(Task)>;

  Dispatcher();
  ~Dispatcher();  // waits for the workers' tasks, but not for detached ones; drops what is posted

  // From any thread. Tasks run in order, at the start of a later frame.
  void Post(Task task);
  Mailbox GetMailbox() const;

  // Runs `work` on a worker, then `then` (if any) on the main thread. For work that is sure to end: files, zips.
  void RunInBackground(Task work, Task then = {});
  // A thread of its own that quitting does not wait for: name lookups, sockets. `work` must own all that it touches.
  void RunDetached(std::function<void(const Mailbox& post)> work);

  // For the main loop.
  void RunPosted();
  void FinishJobs();  // for shutting down: waits for the worker, which then takes no more
  bool HasPosted() const;
  bool Busy() const;          // a worker or a detached thread is at work
  void SetWakeUp(Task wake);  // called on the posting thread, to end the main loop's sleep

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
