/*
 * Small value types for 2D work: vectors, axis-aligned rectangles, colours and affine transforms.
 * Rect and Affine are built from Vec2 arithmetic, and nothing here allocates or keeps shared
 * state. Rectangles are expected with min below max; one that is not counts as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0, y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
  Vec2 operator/(float k) const { return {x / k, y / k}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  float Length() const { return std::hypot(x, y); }
};

struct Rect {
  Vec2 min, max;

  bool operator==(const Rect&) const = default;
  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2; }
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  // All four edges belong to the rectangle, so two that touch share the points between them,
  // although Overlaps is false for them.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& o) const {
    // Rectangles that lie apart give a min beyond the max: 0 to 1 and 2 to 3 give 2 to 1, which
    // Empty recognises.
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
};

// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// p -> xAxis * p.x + yAxis * p.y + origin
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  bool operator==(const Affine&) const = default;
  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  // Applies `first`, then this.
  Affine operator*(const Affine& first) const {
    return {Direction(first.xAxis), Direction(first.yAxis), (*this)(first.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A collapsed transform has no inverse; everything then maps to zero.
  Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    // Undoing p -> D(p) + origin gives D⁻¹(p) - D⁻¹(origin), hence the minus. Direction does not
    // read the origin being set here.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  // The smallest upright rectangle around the transformed one. The absolute values add up how far
  // both axes reach, whatever their signs: a 2 by 2 square turned by 45 degrees reaches 0.71 +
  // 0.71 from its centre, so the result is about 2.83 wide.
  Rect Bounds(const Rect& r) const {
    const Vec2 half = r.Size() / 2;
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return Rect::Around((*this)(r.Centre()), reach * 2);
  }
};

// `t` is not clamped; values outside 0 to 1 extrapolate.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace platform
