/*
 * Evaluates a piecewise linear curve by binary search, relying on the time order that ReadField
 * checks. No points give 0.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (points.empty()) return 0;
  const auto next = std::ranges::upper_bound(points, time, {}, &Vec2::x);
  if (next == points.begin()) return next->y;
  const Vec2 before = *(next - 1);
  // Points (0, 10) and (2, 20) give 12.5 at 0.5. Two points at one time make a jump to the later
  // one.
  return next == points.end() ? before.y : Lerp(before.y, next->y, (time - before.x) / (next->x - before.x));
}

void ReadField(Curve& field, const Value& value, FieldReader& reader) {
  ReadField(field.points, value, reader);
  if (!std::ranges::is_sorted(field.points, {}, &Vec2::x)) reader.Fail(value, "a curve's points must be in time order");
}

}  // namespace engine
