#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/vrell_singleton.h"

namespace QuorVia::Core {

// An action that can be compared. Two made from the same object and method, or from the same function, are equal;
// one made from a lambda equals only its own copies. The method of a destroyed component is not called.
class TimeTaskCallback {
 public:
  TimeTaskCallback(std::nullptr_t = nullptr) {}
  TimeTaskCallback(void (*function)()) : TimeTaskCallback(engine::Action(function)) { SetIdentity(function); }
  template <std::invocable F>
  TimeTaskCallback(F action) : action_(std::make_shared<engine::Action>(std::move(action))) {
    SetIdentity(action_.get());
  }
  template <class T, class C>
  TimeTaskCallback(T* object, void (C::*method)()) {
    engine::Action call = [object, method] { (object->*method)(); };
    if constexpr (std::derived_from<T, engine::Object>) call = object->Guard(call);
    action_ = std::make_shared<engine::Action>(std::move(call));
    SetIdentity(std::pair<C*, void (C::*)()>(object, method));
  }

  explicit operator bool() const { return action_ && *action_; }
  void operator()() const {
    if (*this) engine::Call(*action_);
  }
  bool operator==(const TimeTaskCallback& other) const { return equals_ && equals_(identity_, other.identity_); }

 private:
  template <class Identity>
  void SetIdentity(Identity identity) {
    identity_ = identity;
    equals_ = [](const std::any& mine, const std::any& theirs) {
      const auto* other = std::any_cast<Identity>(&theirs);
      return other && *other == std::any_cast<Identity>(mine);
    };
  }

  std::shared_ptr<engine::Action> action_;
  std::any identity_;
  bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

struct TimeTask {
  TimeTask(float delay, bool repeats, TimeTaskCallback callback)
      : timeDelay(delay), timeDelayOnly(delay), repeat(repeats), timeTaskCallBack(std::move(callback)) {}
  TimeTask(float delay, TimeTaskCallback callback) : TimeTask(delay, true, std::move(callback)) {}

  float timeDelay;  // what is left
  const float timeDelayOnly;
  bool repeat;
  TimeTaskCallback timeTaskCallBack;
};

// Timer tasks on scaled time. A repeating one waits its full delay from the frame in which it fired.
class TimeMgr : public VrellSingleton<TimeMgr> {
 public:
  static constexpr VrellSingletonAttribute kAttribute{"Q_SDK/TimeMgr"};

  void AddTask(float delay, bool repeat, TimeTaskCallback callback);
  void AddTask(std::shared_ptr<TimeTask> task);
  // Only the first task with an equal callback.
  bool RemoveTask(const TimeTaskCallback& callback);
  void RemoveAll() { taskList_.clear(); }
  void Tick();

  void Update() override { Tick(); }

 private:
  std::vector<std::shared_ptr<TimeTask>> taskList_;
};

}  // namespace QuorVia::Core
