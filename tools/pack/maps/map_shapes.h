#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"

// Where things go on a deduction map, in canvas units from the middle of the board.
namespace pack {

using platform::Vec2;

inline constexpr int kMostMapCells = 6;
// As the parts in content/common/templates/parts/inquiry.yaml are drawn.
inline constexpr Vec2 kMapBoard{664, 526};
inline constexpr Vec2 kMapCard{148, 152};
inline constexpr Vec2 kMapNote{80, 80};

struct MapPlan {
  std::vector<Vec2> cells;
  Vec2 guess;
  std::vector<Vec2> pins;  // Where strings meet or turn, away from any card.
  std::vector<std::pair<Vec2, Vec2>> strings;
  std::vector<Vec2> notes;
};

std::vector<std::string_view> MapShapeNames();
// Nothing for an unknown shape, or when there is no room for so many cells or notes.
std::optional<MapPlan> PlanMap(std::string_view shape, int cells, int notes);

}  // namespace pack
