#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
template <class T>
class Type;

// Behaviour on a node. A class that templates use also has
//   static void Describe(engine::Type<Class>& type);
// and is listed in its folder's components.cpp (see engine/scene/types.h).
class Component : public Object {
 public:
  Node* node() const { return node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // On the same node.
  template <class T>
  T* Get() const;

  // Runs up to its first wait at once. Ends when the node is deactivated or this component destroyed.
  TaskHandle StartRoutine(Routine routine);
  // The same, under a name for Stop.
  TaskHandle StartRoutine(std::string_view name, Routine routine);
  // A delayed call that runs on while the node is inactive and dies with this component, so it may capture `this`.
  TaskHandle Invoke(Seconds delay, Action call) { return Invoke({}, delay, std::move(call)); }
  TaskHandle Invoke(std::string_view name, Seconds delay, Action call);
  // Stops this component's routines and delayed calls of that name.
  void Stop(std::string_view name);
  void StopAllRoutines();
  void CancelInvokes();

  // The life cycle, in order. Only the engine calls these.
  // Fields and references are set, also on inactive nodes. Register here; constructors must have no side effects.
  virtual void OnConstructed() {}
  // The node is active for the first time: inside Instantiate, Add or SetActive(true), parents before children.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Before the first Update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only after Awake. Handles to the objects that go with this one are still good.
  virtual void OnDestroy() {}
  // For components that are active and enabled.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class Node;
  friend class TemplateLoader;
  friend class UiPass;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool hasTasks_ = false;     // spares most components a search when they are deactivated
  unsigned char uiRole_ = 0;  // what the UI pass takes it for, found out once
};

}  // namespace engine
