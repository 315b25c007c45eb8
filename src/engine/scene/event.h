#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// A list of calls: those that a template binds by name, then the listeners added in code.
class Event {
 public:
  struct Binding {
    Ref<Object> target;
    std::function<void(Object&)> call;
    std::string name;  // as the template writes it, without the path: "Toggle_Sel(2)"
  };

  void Invoke() const;
  void AddListener(Action listener) { listeners_.push_back(std::move(listener)); }
  // Leaves the template's bindings.
  void RemoveAllListeners() { listeners_.clear(); }
  bool Empty() const { return bindings.empty() && listeners_.empty(); }

  std::vector<Binding> bindings;

 private:
  std::vector<Action> listeners_;
};

}  // namespace engine
