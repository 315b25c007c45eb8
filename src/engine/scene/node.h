#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A scene object: a named rectangle with components and ordered children, later ones in front. Everything is flat,
// with y up. "World" positions are canvas units with the origin at the centre of the screen.
class Node final : public Object {
 public:
  // An empty, active node; at the top of the scene when there is no parent.
  static Node* Create(std::string name, Node* parent = nullptr);

  std::string name;
  std::string tag;
  // Plain fields: every frame's draw list is compared with the last, so nothing has to be told of a change.
  Vec2 position;  // of the pivot, from the anchors ("anchored position")
  Vec2 size;      // added to the span between the anchors
  Vec2 anchorMin{0.5F, 0.5F};
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, anticlockwise

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Null at the top of the scene.
  Node* Parent() const;
  void SetParent(Node* parent, bool keepWorldPosition = false);
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // They leave the list of children at once and are destroyed at the end of the frame.
  void DestroyChildren();

  // By '/'-separated child names, inactive ones too.
  Node* Find(std::string_view path) const;
  // Depth first, this node not included.
  Node* FindDescendant(std::string_view descendantName) const;
  std::string Path() const;

  // In its own coordinates, whose origin is the pivot.
  Rect LocalRect() const;
  // The pivot in the parent's coordinates.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  Affine ToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse()(world); }
  // The same sums for a caller that walks down the tree and already knows the parent's rectangle.
  Rect RectWithin(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const;

  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  Component* Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // These three include this node.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    Collect(all, includeInactive);
    return all;
  }

  // Calls the listed handler of that name on each of this node's components. False when none has it.
  bool SendMessage(std::string_view handler, const std::string& argument = {});

 private:
  friend class Scene;
  friend class TemplateLoader;
  friend class UiPass;

  template <class T>
  void Collect(std::vector<T*>& all, bool includeInactive) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) all.push_back(match);
    }
    for (const auto& child : children_) {
      if (includeInactive || child->active_) child->Collect(all, includeInactive);
    }
  }
  Rect ParentRect() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool isRoot_ = false;
};

template <class T>
T* Component::Get() const {
  return node_->Get<T>();
}

// The unnamed, screen-sized node above everything in the scene.
Node* SceneRoot();
// The first active node of that name or path, anywhere.
Node* FindNode(std::string_view path);
// The first component of that type on an active node that is not about to be destroyed.
template <class T>
T* FindComponent() {
  for (T* component : SceneRoot()->GetAllInChildren<T>()) {
    if (!component->IsDoomed() && !component->node()->IsDoomed()) return component;
  }
  return nullptr;
}

}  // namespace engine
