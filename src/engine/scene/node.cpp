/*
 * Implements the node tree: lookup by path, moves and reordering, the sums from anchors to canvas
 * units, and messages to components. A parent owns its children through unique_ptr while a child
 * holds a plain pointer back, so a move has to update both sides. Changes that can alter which
 * components are live mark the scene's cached list with TreeChanged, then call Reconcile, which
 * runs the callbacks. Positions and rectangles are not cached but worked out afresh through the
 * parents.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <numbers>

#include "engine/state.h"
#include "platform/log.h"

namespace engine {
namespace {

// The point within the span between the anchors at the pivot's fraction. For a parent from -100 to
// 100, anchors 0 and 1 and pivot 0.25, x is -100 + 200 * 0.25 = -50.
Vec2 AnchorPoint(const Node& node, const Rect& parentRect) {
  return parentRect.min + parentRect.Size() * (node.anchorMin + (node.anchorMax - node.anchorMin) * node.pivot);
}

// A child with the right name but without the rest of the path doesn't end the search, which goes
// on below it and then to its siblings. Find also walks through inactive nodes, hence the second
// check on what it returns.
Node* FindActive(const Node& under, std::string_view first, std::string_view rest) {
  for (Node* child : under.Children()) {
    if (!child->ActiveSelf() || child->IsDoomed()) continue;
    Node* found = child->name == first ? child->Find(rest) : nullptr;
    if (found && found->ActiveInHierarchy()) return found;
    if (Node* deeper = FindActive(*child, first, rest)) return deeper;
  }
  return nullptr;
}

// "a/b/c" gives "a" and "b/c"; without a slash the second part is empty, which Find takes as the
// end of the path.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const std::size_t slash = path.find('/');
  return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

Node* SceneRoot() { return &Current().scene.Root(); }

Node* FindNode(std::string_view path) {
  const auto [first, rest] = SplitFirst(path);
  return FindActive(*SceneRoot(), first, rest);
}

Node* Node::Create(std::string name, Node* parent) {
  if (!parent) parent = SceneRoot();
  Node* node = parent->children_.emplace_back(std::make_unique<Node>()).get();
  node->name = std::move(name);
  node->parent_ = parent;
  return node;
}

// The chain of parents has to end at the root. A detached node has no parent and is not the root,
// so its whole subtree counts as inactive.
bool Node::ActiveInHierarchy() const { return active_ && (parent_ ? parent_->ActiveInHierarchy() : isRoot_); }

void Node::SetActive(bool active) {
  // Under an inactive parent just the flag is stored; the components catch up once that parent's
  // subtree is reconciled.
  if (std::exchange(active_, active) == active || !parent_ || !parent_->ActiveInHierarchy()) return;
  Current().scene.TreeChanged();
  Current().scene.Reconcile(*this);
}

Node* Node::Parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (!parent) parent = SceneRoot();
  if (parent == parent_ || !parent_) return;
  // Under its own descendant, the node would end up owning itself, cut off from the root.
  for (const Node* above = parent; above; above = above->parent_) {
    if (above == this) return platform::LogError("Node '" + name + "' cannot be put under itself");
  }
  // Both are read before the move, because they depend on the old parent.
  const Vec2 world = WorldPosition();
  const bool wasActive = ActiveInHierarchy();
  parent->children_.push_back(Scene::Detach(*this));
  parent_ = parent;
  if (keepWorldPosition) SetWorldPosition(world);
  Current().scene.TreeChanged();
  // A move between two active parents runs no OnDisable or OnEnable.
  if (wasActive != ActiveInHierarchy()) Current().scene.Reconcile(*this);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

Node* Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr; }

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    // Moving index 0 to 2 in A B C D rotates the first three into B C A D; the other branch does
    // the reverse.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  // The cached live list is in tree order, so a new order makes it stale too.
  Current().scene.TreeChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Node::DestroyChildren() {
  // Discard removes the child from children_, so the loop has to run over the copy.
  for (Node* child : Children()) Current().scene.Discard(*child);
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const auto [first, rest] = SplitFirst(path);
  if (first == ".") return Find(rest);
  if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    // Commits to the first child of that name: if the rest is missing there, a later sibling of
    // the same name is not tried.
    if (child->name == first) return child->Find(rest);
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Node* deeper = child->FindDescendant(descendantName)) return deeper;
  }
  return nullptr;
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

Rect Node::RectWithin(const Rect& parentRect) const {
  // Anchors 0 and 1 in a parent 200 wide with size -20 give a width of 180, so pivot 0.5 puts the
  // rectangle from -90 to 90.
  const Vec2 whole = parentRect.Size() * (anchorMax - anchorMin) + size;
  const Vec2 min = -(whole * pivot);
  return {min, min + whole};
}

Affine Node::ToParent(const Rect& parentRect) const {
  const Vec2 origin = AnchorPoint(*this, parentRect) + position;
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, origin};
  const float radians = rotation * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, origin};
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
// With equal anchors the parent's size would be multiplied by zero, so an empty rectangle will do
// and the climb through the parents stops here.
Rect Node::LocalRect() const { return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect()); }
Vec2 Node::LocalPosition() const { return AnchorPoint(*this, ParentRect()) + position; }
void Node::SetLocalPosition(Vec2 local) { position = local - AnchorPoint(*this, ParentRect()); }
void Node::SetWorldPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->WorldToLocal(world) : world); }

Affine Node::ToWorld() const {
  const Affine own = ToParent(ParentRect());
  return parent_ ? parent_->ToWorld() * own : own;
}

Component* Node::Add(std::unique_ptr<Component> component) {
  // The component is in the list and knows its node before OnConstructed runs. Reconcile may then
  // call Awake and OnEnable before Add returns.
  Component* added = components_.emplace_back(std::move(component)).get();
  added->node_ = this;
  Shielded([&] { added->OnConstructed(); });
  Current().scene.TreeChanged();
  Current().scene.Reconcile(*added);
  return added;
}

bool Node::SendMessage(std::string_view handler, const std::string& argument) {
  // Gathered before the first call, since a handler may add or remove components and so upset a
  // loop over components_.
  std::vector<std::pair<Component*, const TypeInfo::Handler*>> receivers;
  for (const auto& component : components_) {
    const TypeInfo* type = Current().options.types.Of(*component);
    if (const auto* found = type ? type->FindHandler(handler) : nullptr) receivers.emplace_back(component.get(), found);
  }
  for (const auto& receiver : receivers) Shielded([&] { receiver.second->call(*receiver.first, argument); });
  return !receivers.empty();
}

}  // namespace engine
