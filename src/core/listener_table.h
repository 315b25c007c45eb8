#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// Who registered a listener: any object, compared by identity. A node or component also counts as gone once it is
// destroyed; any other owner has to remove its listeners itself.
class ListenerOwner {
 public:
  ListenerOwner(std::nullptr_t = nullptr) {}
  template <class T>
  ListenerOwner(const T* owner) {
    if constexpr (std::derived_from<T, engine::Object>) {
      object_ = owner;
      identity_ = static_cast<const engine::Object*>(owner);
      isObject_ = true;
    } else if constexpr (std::is_polymorphic_v<T>) {
      identity_ = dynamic_cast<const void*>(owner);
    } else {
      identity_ = owner;
    }
  }
  template <class T>
  ListenerOwner(const engine::Ref<T>& owner) : ListenerOwner(owner.get()) {}

  bool Exists() const { return isObject_ ? object_.get() != nullptr : identity_ != nullptr; }
  bool operator==(const ListenerOwner& other) const { return identity_ == other.identity_; }

 private:
  const void* identity_ = nullptr;
  engine::Ref<const engine::Object> object_;
  bool isObject_ = false;
};

// Takes the sender's argument as a `const std::any&`, or takes nothing.
class ListenerAction : public std::function<void(const std::any&)> {
 public:
  using function::function;
  template <std::invocable F>
  requires(!std::invocable<F, const std::any&>) ListenerAction(F action)
      : function([action = std::move(action)](const std::any&) { action(); }) {}
};

struct Listener {
  ListenerOwner regTaget;
  ListenerAction action;

  bool IsAlive() const { return regTaget.Exists() && action; }
};

// Listeners by event name, in the order of their registration. What the three buses have in common.
class ListenerTable {
 public:
  std::vector<Listener>& operator[](const std::string& name) { return lists_[name]; }
  void Remove(const ListenerOwner& owner);
  // Calls the live listeners, also those that are added meanwhile.
  void Send(const std::string& name, const std::any& argument);

 private:
  std::map<std::string, std::vector<Listener>> lists_;
};
