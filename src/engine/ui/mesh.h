#pragma once

#include <span>

#include "engine/bundles/assets.h"
#include "engine/scene/object.h"
#include "platform/painter.h"

namespace engine {

// Where a graphic puts its triangles, in its node's own coordinates.
class Mesh {
 public:
  Mesh(platform::DrawList& list, const Affine& worldToScreen) : list_(list), worldToScreen_(worldToScreen) {}

  Affine toWorld;
  Rect rect;
  Rect clip;  // world
  Color tint;

  // Starts the triangles of one picture, or of plain colour. `wholeSize` is how large all of the picture is drawn.
  void Begin(const Sprite* sprite, Vec2 wholeSize, bool additive = false);
  // Says that the area is about to be covered in that colour. If that hides the whole screen, all so far is dropped:
  // it costs nothing to draw, and its motion no longer counts as a change.
  void Cover(const Rect& area, Color color);
  // Convex.
  void Polygon(std::span<const platform::Vertex> corners);
  // `uv.min` is at the top left of the area.
  void Quad(const Rect& area, const Rect& uv, Color color);
  void Words(std::shared_ptr<const platform::TextLayout> layout, Vec2 topLeft, float alpha, int visibleCharacters);

 private:
  platform::DrawList& list_;
  Affine worldToScreen_;
  Affine toScreen_;
};

}  // namespace engine
