#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/geometry.h"

namespace engine {

using platform::Affine;
using platform::Color;
using platform::Lerp;
using platform::Rect;
using platform::Vec2;

using Action = std::function<void()>;

// Calls a copy, since callbacks often replace or destroy their holder. An empty one does nothing.
template <class... Args, class... Given>
void Call(std::function<void(Args...)> callback, Given&&... given) {
  if (callback) callback(std::forward<Given>(given)...);
}

// Logs the exception being handled.
void LogCurrentException();

// Every call from the engine into the game goes through here: an exception ends that one call and is logged.
template <class F>
void Shielded(F&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException();
  }
}

// A node or a component.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  // Destroy was called on it; it goes at the end of the frame.
  bool IsDoomed() const { return doomed_; }

  // Wraps a callback so that it does nothing once this object is gone: the only way to store one that captures `this`.
  template <class F>
  auto Guard(F callback) const {
    return [ self = self_, callback = std::move(callback) ]<class... Args>
    requires std::invocable<const F&, Args...>(Args && ... args) {
      if (*self) callback(std::forward<Args>(args)...);
    };
  }

 private:
  template <class T>
  friend class Ref;
  friend class Scene;

  void Expire() { *self_ = nullptr; }

  std::shared_ptr<Object*> self_ = std::make_shared<Object*>(this);
  bool doomed_ = false;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

// A weak handle that converts to and from T*, and is null once its object is destroyed. Using a null one throws.
// Raw pointers are safe until the end of the frame; keep a Ref for any longer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) self_ = static_cast<const Object*>(object)->self_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return self_ ? static_cast<T*>(*self_) : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    T* object = get();
    if (!object) ThrowMissingObject(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }

 private:
  std::shared_ptr<Object*> self_;
};

// Takes effect at the end of the frame. A node takes its components and children with it. Null is ignored.
void Destroy(Object* object);
// Handles turn null at once; the memory still lasts until the end of the frame.
void DestroyImmediate(Object* object);

}  // namespace engine
