/*
 * Moves tasks between threads through one State that the dispatcher, its detached threads and,
 * weakly, its mailboxes share. Jobs queue for a single worker, and what they leave for the main
 * thread gathers in `posted` until RunPosted drains it. The mutex guards the queues, the count and
 * the flags, and is let go while jobs and posted tasks run.
 */
#include "platform/dispatcher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

void RunGuarded(const Dispatcher::Task& task) {
  try {
    if (task) task();
  } catch (const std::exception& error) {
    LogError(std::string("A task failed: ") + error.what());
  }
}

}  // namespace

struct Dispatcher::State {
  struct Job {
    Task work;
    Task then;
  };

  void Post(Task task) {
    const std::lock_guard lock(mutex);
    if (closed) return;
    posted.push_back(std::move(task));
    // This runs with the mutex held, so `wake` must not call back into the dispatcher.
    if (wake) wake();
  }

  // One worker: jobs end in the order they were given, which keeps runs repeatable, and the disk is the limit anyway.
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while jobs remain, so the queue is emptied
    // before the thread ends.
    while (job_added.wait(lock, stop, [this] { return !jobs.empty(); })) {
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      RunGuarded(job.work);
      // What the two tasks hold is let go on the main thread, where it came from.
      Post([job = std::move(job)] { RunGuarded(job.then); });
      lock.lock();
      // Lowered only after the follow-up is posted, so a finished job is never missed by both Busy
      // and HasPosted.
      --running;
    }
  }

  std::mutex mutex;
  std::vector<Task> posted;
  std::deque<Job> jobs;
  std::condition_variable_any job_added;
  std::jthread worker;
  bool worker_started = false;
  Task wake;
  int running = 0;  // jobs, also waiting ones, and detached threads
  bool closed = false;
};

Dispatcher::Dispatcher() : state_(std::make_shared<State>()) {}

// Assigning an empty jthread requests a stop and joins the old one. `worker_started` stays true,
// so no second worker starts.
void Dispatcher::FinishJobs() { state_->worker = {}; }

Dispatcher::~Dispatcher() {
  // Must come before the lock, since the worker needs the mutex to finish.
  FinishJobs();
  // Declared before the lock and so destroyed after it: the dropped tasks' destructors run with
  // the mutex free.
  std::vector<Task> dropped;
  const std::lock_guard lock(state_->mutex);
  state_->closed = true;
  state_->wake = nullptr;
  dropped.swap(state_->posted);
}

void Dispatcher::Post(Task task) { state_->Post(std::move(task)); }

Dispatcher::Mailbox Dispatcher::GetMailbox() const {
  return [weak = std::weak_ptr(state_)](Task task) {
    if (const auto state = weak.lock()) state->Post(std::move(task));
  };
}

void Dispatcher::RunInBackground(Task work, Task then) {
  State& state = *state_;
  const std::lock_guard lock(state.mutex);
  ++state.running;
  state.jobs.push_back({std::move(work), std::move(then)});
  if (!std::exchange(state.worker_started, true)) {
    state.worker = std::jthread([&state](const std::stop_token& stop) { state.Work(stop); });
  }
  state.job_added.notify_one();
}

void Dispatcher::RunDetached(std::function<void(const Mailbox&)> work) {
  const std::lock_guard lock(state_->mutex);
  ++state_->running;
  // The thread owns a share of the state, so it can lower the count even after the dispatcher is
  // gone.
  std::thread([state = state_, post = GetMailbox(), work = std::move(work)] {
    RunGuarded([&] { work(post); });
    const std::lock_guard lock(state->mutex);
    --state->running;
  }).detach();
}

void Dispatcher::RunPosted() {
  // Swapped out so that tasks may post again; what they post waits for the next call.
  std::vector<Task> tasks;
  {
    const std::lock_guard lock(state_->mutex);
    tasks.swap(state_->posted);
  }
  for (const Task& task : tasks) RunGuarded(task);
}

bool Dispatcher::HasPosted() const {
  const std::lock_guard lock(state_->mutex);
  return !state_->posted.empty();
}

bool Dispatcher::Busy() const {
  const std::lock_guard lock(state_->mutex);
  return state_->running > 0;
}

void Dispatcher::SetWakeUp(Task wake) {
  const std::lock_guard lock(state_->mutex);
  state_->wake = std::move(wake);
}

}  // namespace platform
