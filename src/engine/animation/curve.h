#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace engine {

// Straight lines through [time, value] points, level beyond both ends.
struct Curve {
  std::vector<Vec2> points;

  float Evaluate(float time) const;
};

void ReadField(Curve& field, const Value& value, FieldReader& reader);

}  // namespace engine
