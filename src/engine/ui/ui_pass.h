#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "platform/painter.h"

namespace engine {

class Graphic;

// The walks over the active tree: layout, drawing, and what can be hit.
class UiPass {
 public:
  struct HitArea {
    Node* node;
    Affine toWorld;
    Rect rect;
    Rect clip;

    bool Contains(Vec2 world) const;
  };

  static void LayOut(Node& node);
  static void Draw(Node& root, const Affine& worldToScreen, platform::DrawList& list);
  // Back to front.
  static std::vector<HitArea> HitAreas(Node& root);

 private:
  enum class Role : unsigned char { Unknown, Other, Graphic, Group, Clip, Button, Layout };
  // What a node inherits from those above it.
  struct Context {
    Affine toWorld;
    Rect rect;
    Rect clip;
    Color tint;
    bool takesHits = true;
  };

  static Role RoleOf(Component& component);
  template <class Visit>
  static void WalkScene(Node& root, const Visit& visit);
  template <class Visit>
  static void Walk(Node& node, const Context& parent, const Visit& visit);
};

}  // namespace engine
