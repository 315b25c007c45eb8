/*
 * Holds the parts of objects and events that need the log or the current scene; both kinds of
 * destruction are passed to that scene, and ignored while IsRunning is false.
 */
#include "engine/scene/object.h"

#include <string>

#include "engine/runtime.h"
#include "engine/state.h"
#include "platform/log.h"

namespace engine {

void LogCurrentException() {
  try {
    // Rethrown to find out its type, so this has to be called from within a catch block; otherwise
    // the program terminates.
    throw;
  } catch (const std::exception& error) {
    platform::LogError(std::string("Exception: ") + error.what());
  } catch (...) {
    platform::LogError("Exception of an unknown kind");
  }
}

void ThrowMissingObject(const std::type_info& type) {
  throw std::runtime_error("used a handle to " + ClassName(type) + " that is not set, or whose object is gone");
}

void Destroy(Object* object) {
  if (object && IsRunning()) Current().scene.Doom(*object);
}

void DestroyImmediate(Object* object) {
  if (object && IsRunning()) Current().scene.DestroyNow(*object);
}

void Event::Invoke() const {
  // Copies, since a call may change the lists or destroy their holder.
  const std::vector<Binding> bound = bindings;
  const std::vector<Action> listeners = listeners_;
  for (const Binding& binding : bound) {
    if (binding.target) binding.call(*binding.target);
  }
  for (const Action& listener : listeners) {
    if (listener) listener();
  }
}

}  // namespace engine
