#pragma once

#include <string>

#include "engine/bundles/bundle.h"
#include "engine/engine.h"

// Makes the built-in template "Prefab/<name>" and gives its T. Throws when either is missing.
template <class T>
engine::Ref<T> MakePrefab(const std::string& name, engine::Node* parent) {
  const engine::Ref<engine::Node> node =
      engine::Instantiate(engine::LoadResource<engine::Template>("Prefab/" + name), parent);
  return &*engine::Ref<T>(node->Get<T>());
}

// A window of which at most one is open.
template <class T>
class SingleWindow : public engine::Component {
 public:
  static engine::Ref<T>& instance() {
    engine::Ref<T>& open = engine::Global<Slot>().open;
    // It may be going with its root, without having closed.
    for (engine::Node* node = open ? open->node() : nullptr; node; node = node->Parent()) {
      if (node->IsDoomed()) open = nullptr;
    }
    return open;
  }

 protected:
  void Dismiss() {
    instance() = nullptr;
    engine::Destroy(node());
  }

 private:
  struct Slot {
    engine::Ref<T> open;
  };
};

// Makes `handler` the button's only listener in code.
template <class T>
void BindButton(engine::Button* button, T* owner, void (T::*handler)()) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(owner->Guard([owner, handler] { (owner->*handler)(); }));
}

inline void UnbindButton(engine::Button* button) {
  if (button) button->onClick.RemoveAllListeners();
}
