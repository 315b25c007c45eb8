/*
 * Takes components through their life cycle and puts off the freeing of what is destroyed.
 * Reconcile compares a component's flags with its node and runs Awake, OnEnable or OnDisable;
 * StartPending then calls Start on the queued ones, which Run requires before it calls a phase.
 * Doom queues an object for EndFrame, where DestroyNow runs the last callbacks, clears the handles
 * and moves the memory to the graveyard.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/state.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto found = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  if (found == list.end()) return nullptr;
  std::unique_ptr<T> owned = std::move(*found);
  list.erase(found);
  return owned;
}

// Works on a destroyed object as long as the graveyard holds its memory: Expire has nulled the
// shared pointer that a new Ref copies.
bool Exists(Object& object) { return Ref<Object>(&object) != nullptr; }

}  // namespace

Scene::Scene() { root_.isRoot_ = true; }

void Scene::Reconcile(Node& subtree) {
  for (Component* component : subtree.GetAllInChildren<Component>()) Reconcile(*component);
}

void Scene::Reconcile(Component& component) {
  // Asked anew after each callback, which may switch the node off or destroy it.
  const auto active = [&] { return Exists(component) && component.node_->ActiveInHierarchy(); };
  if (!component.awake_ && active()) {
    // Set before the callback, as live_ is below, so that a nested Reconcile from inside it
    // doesn't run it again.
    component.awake_ = true;
    Shielded([&] { component.Awake(); });
  }
  const bool live = component.awake_ && component.enabled_ && active();
  if (live != component.live_) {
    component.live_ = live;
    TreeChanged();
    if (live && !component.started_) unstarted_.emplace_back(&component);
    Shielded([&] { live ? component.OnEnable() : component.OnDisable(); });
  }
  if (component.hasTasks_ && !active()) component.StopAllRoutines();
}

void Scene::StartPending() {
  // A Start may enable further components, which queue up again and are started in the same call.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      Shielded([&] { component->Start(); });
    }
  }
}

std::vector<Component*> Scene::Live() {
  // Returned as a copy, so callbacks may change the tree and refresh live_ during a caller's loop.
  if (std::exchange(liveIsStale_, false)) live_ = root_.GetAllInChildren<Component>();
  return live_;
}

void Scene::Run(void (Component::*phase)()) {
  for (Component* component : Live()) {
    if (component->live_ && component->started_) Shielded([&] { (component->*phase)(); });
  }
}

void Scene::ForEachLive(const std::function<void(Component&)>& visit) {
  for (Component* component : Live()) {
    if (component->live_) Shielded([&] { visit(*component); });
  }
}

void Scene::Doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomed_.emplace_back(&object);
}

std::unique_ptr<Node> Scene::Detach(Node& node) {
  Node* parent = std::exchange(node.parent_, nullptr);
  // Null for the root or a node already detached, so the graveyard may receive null entries.
  return parent ? Extract(parent->children_, node) : nullptr;
}

void Scene::Discard(Node& node) {
  Doom(node);
  graveyard_.push_back(Detach(node));
  TreeChanged();
  // Once detached, the node counts as inactive, so this runs OnDisable now; OnDestroy waits for
  // DestroyNow.
  Reconcile(node);
}

void Scene::Retire(const std::vector<Component*>& components) {
  for (Component* component : components) {
    component->doomed_ = true;
    component->enabled_ = false;
    if (std::exchange(component->live_, false)) Shielded([&] { component->OnDisable(); });
  }
  // A second loop, so that the whole group is disabled before the first OnDestroy. Components that
  // never woke get none.
  for (Component* component : components) {
    if (std::exchange(component->awake_, false)) Shielded([&] { component->OnDestroy(); });
  }
}

void Scene::ExpireTree(Node& node) {
  node.Expire();
  for (const auto& component : node.components_) {
    component->Expire();
    component->live_ = false;
  }
  for (const auto& child : node.children_) ExpireTree(*child);
}

void Scene::DestroyNow(Object& object) {
  if (!Exists(object) || &object == &root_) return;
  object.doomed_ = true;
  if (auto* node = dynamic_cast<Node*>(&object)) {
    node->active_ = false;
    Retire(node->GetAllInChildren<Component>(true));
    // Handles expire after the callbacks, which can therefore still use them.
    ExpireTree(*node);
    graveyard_.push_back(Detach(*node));
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    Retire({component});
    component->Expire();
    graveyard_.push_back(Extract(component->node_->components_, *component));
  }
  TreeChanged();
}

void Scene::EndFrame() {
  // Callbacks may doom more objects, so this repeats until the queue stays empty.
  while (!doomed_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      if (object) DestroyNow(*object);
    }
  }
  if (graveyard_.empty()) return;
  // Routines hold locals that may point into their owner, so they go first.
  Current().scheduler.DropEnded();
  // Emptied by the exchange first, so destructors that run as freed goes out of scope don't touch
  // a list in use.
  const auto freed = std::exchange(graveyard_, {});
}

void Scene::Clear() {
  // Last callbacks may create new nodes at the top, hence the repeat. One pass runs even without
  // children, to clear the queue and graveyard.
  do {
    for (Node* node : root_.Children()) Doom(*node);
    EndFrame();
  } while (root_.ChildCount() > 0);
}

}  // namespace engine
