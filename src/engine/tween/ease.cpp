/*
 * Maps linear progress onto an eased curve: Eased settles both ends first, then picks an ease-in
 * function, which Out and InOut mirror into the other two forms.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158F;

float Quad(float t) { return t * t; }
// Negative until t passes 1.70158 / 2.70158, about 0.63: at 0.5 it gives about -0.088.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// For Quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

std::span<const std::string_view> EnumNames(Ease) {
  // In the enumerators' order, which a new ease has to keep.
  static constexpr auto kNames =
      std::to_array<std::string_view>({"Linear", "InQuad", "OutQuad", "InOutQuad", "InBack", "OutBack", "InOutBack",
                                       "InExpo", "OutExpo", "InOutExpo", "Step"});
  return kNames;
}

float Eased(Ease ease, float t) {
  // Needed for exact ends: Expo(0) alone is 1/1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::InExpo:
      return Expo(t);
    case Ease::OutExpo:
      return Out(Expo, t);
    case Ease::InOutExpo:
      return InOut(Expo, t);
    case Ease::Step:
      return 0;
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace engine
