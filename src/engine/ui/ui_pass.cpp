/*
 * Walks the active nodes to lay them out, draw them and collect what the pointer can hit. Drawing
 * and hit areas share WalkScene and Walk, which hand transform, clip, tint and hit permission down
 * in a Context and visit graphics in the same order. The last hit area containing a point is
 * therefore the one drawn on top there.
 */
#include "engine/ui/ui_pass.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/mesh.h"

namespace engine {
namespace {

constexpr float kFingerSize = 48;
// Texts and particles may reach a little beyond their rectangles.
constexpr float kCullMargin = 64;

int SortingOrder(const Node* node) {
  const auto* canvas = node->Get<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

bool UiPass::HitArea::Contains(Vec2 world) const {
  // A node scaled to nothing has no inverse, so the determinant is tested first. clip is in world
  // units, rect in the node's own.
  return toWorld.Determinant() != 0 && clip.Contains(world) && rect.Contains(toWorld.Inverse()(world));
}

UiPass::Role UiPass::RoleOf(Component& component) {
  // The casts run once per component and 0 means not yet asked, so Unknown must stay first in
  // Role. enabled_ is read afresh on each call, as it can change.
  if (component.uiRole_ == 0) {
    const Role role = dynamic_cast<Graphic*>(&component)       ? Role::Graphic
                      : dynamic_cast<CanvasGroup*>(&component) ? Role::Group
                      : dynamic_cast<RectClip*>(&component)    ? Role::Clip
                      : dynamic_cast<Button*>(&component)      ? Role::Button
                      : dynamic_cast<Layout*>(&component)      ? Role::Layout
                                                               : Role::Other;
    component.uiRole_ = static_cast<unsigned char>(role);
  }
  return component.enabled_ ? static_cast<Role>(component.uiRole_) : Role::Other;
}

template <class Visit>
void UiPass::WalkScene(Node& root, const Visit& visit) {
  const Rect screen = root.LocalRect();
  std::vector<Node*> tops = root.Children();
  // Stable, so canvases of equal order, and nodes without one, which count as 0, keep their order
  // as children.
  std::ranges::stable_sort(tops, {}, SortingOrder);
  for (Node* top : tops) Walk(*top, {{}, screen, screen, {}, true}, visit);
}

template <class Visit>
void UiPass::Walk(Node& node, const Context& parent, const Visit& visit) {
  if (!node.active_) return;
  Context own{parent.toWorld * node.ToParent(parent.rect), node.RectWithin(parent.rect), parent.clip, parent.tint,
              parent.takesHits && !node.IsDoomed()};
  // All components are read before a graphic is visited, so a clip, group or button affects
  // graphics listed before it too.
  for (const auto& component : node.components_) {
    const Role role = RoleOf(*component);
    if (role == Role::Group) {
      const auto& group = static_cast<const CanvasGroup&>(*component);
      own.tint.a *= group.alpha;
      own.takesHits = own.takesHits && group.blocksRaycasts;
    } else if (role == Role::Clip) {
      own.clip = own.clip.Intersection(own.toWorld.Bounds(own.rect));
      // Nothing below could be seen or hit either.
      if (own.clip.Empty()) return;
    } else if (role == Role::Button) {
      const Color tint = static_cast<const Button&>(*component).Tint();
      own.tint = {own.tint.r * tint.r, own.tint.g * tint.g, own.tint.b * tint.b, own.tint.a * tint.a};
    }
  }
  for (const auto& component : node.components_) {
    if (RoleOf(*component) == Role::Graphic) visit(static_cast<Graphic&>(*component), own);
  }
  for (const auto& child : node.children_) Walk(*child, own, visit);
}

void UiPass::LayOut(Node& node) {
  // Children first, so that a parent's layout works with finished children.
  for (const auto& child : node.children_) {
    if (child->active_) LayOut(*child);
  }
  for (const auto& component : node.components_) {
    if (RoleOf(*component) == Role::Layout) static_cast<Layout&>(*component).Apply();
  }
}

void UiPass::Draw(Node& root, const Affine& worldToScreen, platform::DrawList& list) {
  Mesh mesh(list, worldToScreen);
  WalkScene(root, [&](Graphic& graphic, const Context& context) {
    if (graphic.color.a <= 0 || context.tint.a <= 0 || context.toWorld.Determinant() == 0) return;
    const Rect bounds = context.toWorld.Bounds(context.rect);
    const Vec2 margin{kCullMargin, kCullMargin};
    if (!context.clip.Overlaps({bounds.min - margin, bounds.max + margin})) return;
    mesh.toWorld = context.toWorld;
    mesh.rect = context.rect;
    mesh.clip = context.clip;
    mesh.tint = context.tint;
    Shielded([&] { graphic.Draw(mesh); });
  });
}

std::vector<UiPass::HitArea> UiPass::HitAreas(Node& root) {
  std::vector<HitArea> areas;
  WalkScene(root, [&](Graphic& graphic, const Context& context) {
    if (!graphic.hit || !context.takesHits || context.rect.Empty()) return;
    Vec2 size = context.rect.Size();
    // A clickable graphic of 20 by 60 takes clicks in 48 by 60 around the same centre, in the
    // node's own units and still cut by clip.
    if (graphic.Get<ClickHandler>()) size = {std::max(size.x, kFingerSize), std::max(size.y, kFingerSize)};
    areas.push_back({graphic.node(), context.toWorld, Rect::Around(context.rect.Centre(), size), context.clip});
  });
  return areas;
}

}  // namespace engine
