#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Two types, so that a whole number of seconds can never be taken for frames. Seconds follow the time scale.
struct Seconds {
  float value = 0;
};
struct Frames {
  int value = 1;
};
struct RealSeconds {
  double value = 0;
};
// Tested once a frame, from the next frame on.
struct Until {
  // GCC 12 destroys a lambda's captures twice when it is written inside the co_await.
  template <std::predicate F>
  // An Until is no predicate, so this never stands in for its copy.
  explicit Until(F&& test) : done(test) {  // NOLINT(bugprone-forwarding-reference-overload)
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>,
                  "capture by reference, or name the lambda before the co_await");
  }

  std::function<bool()> done;
};

// A coroutine that can `co_await` the four waits above, or another Routine. It does nothing until started with
// Component::StartRoutine. Take parameters by value, and write it as a function: a lambda's captures would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(Frames wait);
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(const Until& wait);
    std::suspend_always await_transform(Routine&& inner);

    std::function<bool()> ready;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Resumes it if its wait is over. False once it has ended.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

struct Task;

// A started routine or a delayed call.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Safe at any time, also from inside the routine itself, which then ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace engine
