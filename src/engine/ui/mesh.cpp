/*
 * Turns shapes in a node's coordinates into tinted screen vertices and draw requests. Begin has to
 * come before Polygon and Quad, and again after Words or Cover: it computes the transform they use
 * and provides the request that counts their vertices. Words adds a request of its own and needs
 * no Begin.
 */
#include "engine/ui/mesh.h"

#include <array>

namespace engine {

void Mesh::Begin(const Sprite* sprite, Vec2 wholeSize, bool additive) {
  toScreen_ = worldToScreen_ * toWorld;
  const Rect screenClip = worldToScreen_.Bounds(clip);
  const platform::Picture* picture = sprite ? sprite->picture.get() : nullptr;
  // A window that pops up grows from nothing and overshoots; its pictures should be decoded once, at their full size.
  constexpr float kOvershoot = 1.25F;
  const float zoom = std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
  // A zoom of 0.3 or 1.2 counts as 1, while 2 counts as 2. Plain colour gets an empty size, so
  // shapes of different sizes can share a request.
  const Vec2 size = picture ? wholeSize * (worldToScreen_.xAxis.x * (zoom < kOvershoot ? 1 : zoom)) : Vec2{};

  if (!list_.requests.empty()) {
    const platform::DrawRequest& last = list_.requests.back();
    // Only the last request can be continued; joining an earlier one would change what is drawn
    // over what.
    const bool sameBatch = !last.text && last.picture.get() == picture && last.clip == screenClip &&
                           last.additive == additive && last.pictureSize == size;
    if (sameBatch) return;
  }
  platform::DrawRequest& request = list_.requests.emplace_back();
  request.clip = screenClip;
  if (sprite) request.picture = sprite->picture;
  request.firstVertex = static_cast<int>(list_.vertices.size());
  request.pictureSize = size;
  request.additive = additive;
}

void Mesh::Cover(const Rect& area, Color color) {
  // A translucent colour hides nothing, and the bounds of a turned area are larger than the area
  // itself.
  if (color.a * tint.a < 1 || toWorld.xAxis.y != 0) return;
  // A 16:9 screen is a hair wider than the design.
  constexpr Vec2 kSlack{2, 2};
  const Rect covered = worldToScreen_.Bounds(toWorld.Bounds(area).Intersection(clip));
  // Two opposite corners are enough for a rectangle: on a screen of 1280 by 720 it must contain
  // (2, 2) and (1278, 718).
  if (!covered.Contains(kSlack) || !covered.Contains(list_.screenSize - kSlack)) return;
  list_.vertices.clear();
  list_.requests.clear();
}

void Mesh::Polygon(std::span<const platform::Vertex> corners) {
  const auto placed = [&](const platform::Vertex& corner) {
    const Color c = corner.color;
    const Color color{c.r * tint.r, c.g * tint.g, c.b * tint.b, std::clamp(c.a * tint.a, 0.0F, 1.0F)};
    return platform::Vertex{toScreen_(corner.position), corner.uv, color};
  };
  // Builds a fan around the first corner, which is why the shape must be convex: four corners give
  // the triangles 0 1 2 and 0 2 3.
  if (corners.size() < 3) return;
  const platform::Vertex first = placed(corners[0]);
  platform::Vertex previous = placed(corners[1]);
  for (const platform::Vertex& corner : corners.subspan(2)) {
    list_.vertices.push_back(first);
    list_.vertices.push_back(previous);
    list_.vertices.push_back(previous = placed(corner));
    list_.requests.back().vertexCount += 3;
  }
}

void Mesh::Quad(const Rect& area, const Rect& uv, Color color) {
  if (area.Empty()) return;
  // y points up in the node but down in the picture, so the top left corner takes `uv.min`.
  Polygon(std::to_array<platform::Vertex>({{{area.min.x, area.max.y}, uv.min, color},
                                           {area.max, {uv.max.x, uv.min.y}, color},
                                           {{area.max.x, area.min.y}, uv.max, color},
                                           {area.min, {uv.min.x, uv.max.y}, color}}));
}

void Mesh::Words(std::shared_ptr<const platform::TextLayout> layout, Vec2 topLeft, float alpha, int visibleCharacters) {
  platform::DrawRequest& request = list_.requests.emplace_back();
  request.clip = worldToScreen_.Bounds(clip);
  request.text = std::move(layout);
  // The flip turns the layout's downward y into the node's upward one and puts the layout's origin
  // at `topLeft`.
  request.textTransform = worldToScreen_ * toWorld * Affine{{1, 0}, {0, -1}, topLeft};
  request.textAlpha = std::clamp(alpha * tint.a, 0.0F, 1.0F);
  request.visibleCharacters = visibleCharacters;
}

}  // namespace engine
