/*
 * Turns what a routine awaits into a test kept in its promise, which Advance polls before it
 * resumes the coroutine.
 */
#include "engine/scene/routine.h"

#include "engine/runtime.h"

namespace engine {
namespace {

// Sixty steps of a sixtieth must make a second.
constexpr double kTimeSlack = 1e-5;

template <class Test>
std::function<bool()> FromNextFrame(Test test) {
  // The frame is noted when the wait begins, so even Seconds{0} lasts until the next frame.
  return [frame = FrameCount(), test = std::move(test)] { return FrameCount() > frame && test(); };
}

}  // namespace

void Routine::promise_type::unhandled_exception() { LogCurrentException(); }

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  ready = FromNextFrame([end = Time() + wait.value - kTimeSlack] { return Time() >= end; });
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Frames wait) {
  ready = FromNextFrame([end = FrameCount() + wait.value] { return FrameCount() >= end; });
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  ready = FromNextFrame([end = RealTime() + wait.value - kTimeSlack] { return RealTime() >= end; });
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
  ready = FromNextFrame(wait.done);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  // The shared_ptr is there because std::function must be copyable and a Routine is not. Without
  // FromNextFrame, the inner routine begins in the same frame.
  ready = [routine = std::make_shared<Routine>(std::move(inner))] { return !routine->Advance(); };
  return {};
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Advance() {
  // Loops so that a routine whose new wait is already over, such as an inner one that ended at
  // once, continues without losing a frame.
  while (handle_ && !handle_.done()) {
    std::function<bool()>& ready = handle_.promise().ready;
    if (ready && !ready()) return true;
    ready = nullptr;
    handle_.resume();
  }
  return false;
}

}  // namespace engine
