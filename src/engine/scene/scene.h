#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Owns the tree and runs its components' life cycle.
class Scene {
 public:
  Scene();

  Node& Root() { return root_; }

  // Wakes, enables or disables whatever no longer matches its node's state.
  void Reconcile(Node& subtree);
  void Reconcile(Component& component);

  void StartPending();
  // On every enabled component that has started, in tree order.
  void Run(void (Component::*phase)());
  void ForEachLive(const std::function<void(Component&)>& visit);

  void Doom(Object& object);
  void DestroyNow(Object& object);
  // Takes a node out of the tree until it is destroyed at the end of the frame.
  void Discard(Node& node);
  void EndFrame();
  void Clear();

  static std::unique_ptr<Node> Detach(Node& node);
  void TreeChanged() { liveIsStale_ = true; }

 private:
  std::vector<Component*> Live();
  void Retire(const std::vector<Component*>& components);
  static void ExpireTree(Node& node);

  Node root_;
  std::vector<Component*> live_;
  bool liveIsStale_ = true;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  // Destroyed, but callers further up the stack may still hold raw pointers.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
