#pragma once

#include <span>
#include <string_view>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, InExpo, OutExpo, InOutExpo, Step };
std::span<const std::string_view> EnumNames(Ease);

// Exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
