#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/node.h"

// Singletons that are components.
namespace QuorVia::Core {

// Where a singleton's scene object is built:
//   static constexpr QuorVia::Core::VrellSingletonAttribute kAttribute{"Q_SDK/AdManager"};
// DontDestroy asks for the path's first object to outlive a change of scene. The game has one scene for the whole
// run, so every object is kept either way and nothing reads the flag.
struct VrellSingletonAttribute {
  constexpr explicit VrellSingletonAttribute(std::string_view path) : PathInHierarchy(path) {}
  constexpr VrellSingletonAttribute(std::string_view path, bool dontDestroy)
      : PathInHierarchy(path), DontDestroy(dontDestroy) {}

  std::string_view PathInHierarchy;
  bool DontDestroy = true;
};

class VrellSingletonCreator {
 public:
  // While it is on, instances are made also while the game shuts down, and Dispose destroys at once.
  static bool& IsUnitTestMode();

  // Adopts a T that stands in the scene, or builds one. Null unless the game is playing or in unit-test mode.
  template <class T>
  static T* CreateVrellSingleton() {
    if (!engine::IsRunning() || (!IsUnitTestMode() && !IsPlaying())) return nullptr;
    T* instance = engine::FindComponent<T>();
    if (!instance) {
      if constexpr (requires { T::kAttribute; }) {
        instance = CreateComponentOnSceneObject<T>(T::kAttribute.PathInHierarchy);
      } else {
        instance = CreateComponentOnSceneObject<T>("[VrellSingelton]/" + ShortTypeName(typeid(T)));
      }
    }
    static_cast<ISingleton*>(instance)->OnSingletonInit();
    return instance;
  }

  template <class T>
  static T* CreateComponentOnSceneObject(std::string_view path) {
    engine::Node* node = FindSceneObject(path, true);
    if (!node) node = engine::Node::Create("Singleton of " + ShortTypeName(typeid(T)));
    return node->Add<T>();
  }

  // Walks a path of names, passing over objects that are about to be destroyed.
  static engine::Node* FindSceneObject(std::string_view path, bool build);
  static bool IsPlaying() { return engine::IsRunning() && !engine::IsQuitting(); }
};

// Instance is an empty handle once the instance has been destroyed other than by Dispose, so test it in OnDestroy.
template <class T, class Base = engine::Component>
class VrellSingleton : public Base, public ISingleton {
 public:
  static engine::Ref<T> Instance() {
    if (!engine::IsRunning()) return {};
    State& state = engine::Global<State>();
    if (!state.applicationIsQuitting && !state.mInstance) {
      state.mInstance = VrellSingletonCreator::CreateVrellSingleton<T>();
    }
    return state.mInstance;
  }

  void OnSingletonInit() override {}

  // Destroys the scene object; the next Instance makes a new one.
  virtual void Dispose() {
    isDispose_ = true;
    engine::Global<State>().mInstance = nullptr;
    engine::Node* node = this->node();
    if (!VrellSingletonCreator::IsUnitTestMode()) return engine::Destroy(node);
    while (node->Parent()) node = node->Parent();
    engine::DestroyImmediate(node);
  }

  void OnDestroy() override {
    if (!isDispose_) engine::Global<State>().applicationIsQuitting = true;
  }

 private:
  struct State {
    engine::Ref<T> mInstance;
    bool applicationIsQuitting = false;
  };

  bool isDispose_ = false;
};

// For a component that implements ISingleton but cannot derive from VrellSingleton. It is made again when it is gone.
template <class T>
class VrellSingletonProperty {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = engine::Global<State>().mInstance;
    if (!instance) instance = VrellSingletonCreator::CreateVrellSingleton<T>();
    return instance;
  }

  static void Dispose() {
    const engine::Ref<T> instance = std::exchange(engine::Global<State>().mInstance, nullptr);
    if (!instance) return;
    (VrellSingletonCreator::IsUnitTestMode() ? engine::DestroyImmediate : engine::Destroy)(instance->node());
  }

 private:
  struct State {
    engine::Ref<T> mInstance;
  };
};

// The one T of the run, added on first use to the object that `host` gives. Empty once the game is quitting.
template <class T, class Host>
engine::Ref<T> ComponentOnFirstUse(Host host) {
  struct State {
    engine::Ref<T> instance;
  };
  if (!engine::IsRunning()) return {};
  engine::Ref<T>& instance = engine::Global<State>().instance;
  if (!instance && !engine::IsQuitting()) instance = host()->template Add<T>();
  return instance;
}

// The same on a new object of its own.
template <class T>
engine::Ref<T> ComponentOnOwnObject(const char* name) {
  return ComponentOnFirstUse<T>([name] { return engine::Node::Create(name); });
}

}  // namespace QuorVia::Core

// Null, with a log line, unless the scene has an object named "VrellSingletionRoot".
engine::Node* FindVrellSingletionRoot();

template <class T>
class VrellSingletion : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    engine::Node* root = FindVrellSingletionRoot();
    if (!root) return {};
    T* instance = root->Get<T>();
    return instance ? instance : root->Add<T>();
  }
};
