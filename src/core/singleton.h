#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/type_name.h"
#include "engine/runtime.h"

// Singletons that are plain objects. They go away with the engine.
namespace QuorVia::Core {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Runs once, right after the instance is made or found.
  virtual void OnSingletonInit() = 0;
};

// A class whose constructor is not public befriends this one.
class SingletonCreator {
 public:
  template <class T>
  static std::shared_ptr<T> CreateSingleton() {
    if constexpr (requires { T(); }) {
      const auto box = std::make_shared<Box<T>>();
      static_cast<ISingleton&>(box->value).OnSingletonInit();
      return {box, &box->value};
    } else {
      throw std::logic_error("缺少构造函数   " + ShortTypeName(typeid(T)));
    }
  }

 private:
  // Shares this class's access to the constructor, which make_shared lacks.
  template <class T>
  struct Box {
    Box() : value() {}
    T value;
  };
};

// For a class that implements ISingleton but cannot derive from Singleton.
template <class T>
class SingletonProperty {
 public:
  // The lock is held while T is made, so T must not ask for its own instance then.
  static T& Instance() {
    State& state = engine::Global<State>();
    const std::lock_guard lock(state.mLock);
    if (!state.mInstance) state.mInstance = SingletonCreator::CreateSingleton<T>();
    return *state.mInstance;
  }

  // The next Instance makes a new one.
  static void Dispose() {
    State& state = engine::Global<State>();
    const std::lock_guard lock(state.mLock);
    if (state.mInstance) state.disposed.push_back(std::move(state.mInstance));
  }

 private:
  struct State {
    std::mutex mLock;
    std::shared_ptr<T> mInstance;
    std::vector<std::shared_ptr<T>> disposed;  // callers and callbacks may still refer to them
  };
};

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() { return SingletonProperty<T>::Instance(); }
  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
  void OnSingletonInit() override {}
};

}  // namespace QuorVia::Core

template <class T>
class OstraSingletion {
 public:
  static T& Instance() { return engine::Global<T>(); }
};
