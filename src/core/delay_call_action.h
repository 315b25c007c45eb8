#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

// Runs delayed actions and named routines. An action outlives its caller: wrap what captures `this` in Guard.
// A bare number is always seconds of scaled time; a wait in frames is written engine::Frames{1}.
class RoutineRunner : public engine::Component {
 public:
  void DelayStart(float seconds, engine::Action action);
  void DelayStart(engine::Seconds delay, engine::Action action) { DelayStart(delay.value, std::move(action)); }
  void DelayStart(engine::Frames frames, engine::Action action);
  void DelayAction(float seconds, engine::Action action) { DelayStart(seconds, std::move(action)); }

  // The same routines, not yet started.
  static engine::Routine Delay(float seconds, engine::Action action);
  static engine::Routine Delay(engine::Frames frames, engine::Action action);

  // Stops the routine that runs under the name first.
  void AddCoroutine(const std::string& name, engine::Routine routine);
  void RemoveCoroutine(const std::string& name);
  void RemoveAllCoroutine();

 private:
  std::map<std::string, engine::TaskHandle> m_Coroutines;
};

// Lives on an object of its own for the whole run.
class DelayCallAction : public RoutineRunner {
 public:
  static engine::Ref<DelayCallAction> Instance();
};

// Lives on the game manager's object, and its routines stop with it.
class CoroutineManager : public RoutineRunner {
 public:
  static engine::Ref<CoroutineManager> Instance();
};
