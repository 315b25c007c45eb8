/*
 * Lays out every map shape at every allowed number of cells and checks the geometry of the result:
 * cards lie on the board, do not overlap, and hang together by strings that lead back to the
 * guess. Requests that cannot be met must give no plan.
 */
#include "maps/map_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pack {
namespace {

using platform::Rect;

// A point lies on a string when its distances to both ends add up to the string's length. For a
// string from (0, 0) to (10, 0), the point (4, 0) gives 4 + 6 - 10 = 0, while (5, 3) gives about
// 1.66 and is off it.
bool OnString(Vec2 point, const std::pair<Vec2, Vec2>& string) {
  const auto& [from, to] = string;
  return (point - from).Length() + (point - to).Length() - (to - from).Length() < 0.01F;
}

// The strings that can be followed from the guess.
std::vector<std::pair<Vec2, Vec2>> TiedToGuess(const MapPlan& plan) {
  // The search starts from a string of no length at the guess itself.
  std::vector<std::pair<Vec2, Vec2>> tied{{plan.guess, plan.guess}};
  std::vector<std::pair<Vec2, Vec2>> loose = plan.strings;
  for (std::size_t i = 0; i < tied.size(); ++i) {
    // The held string is copied, since push_back may move the vector's contents. A string leaves
    // the loose list as soon as it is tied, so each is added once and the loop ends.
    std::erase_if(loose, [&, held = tied[i]](const auto& string) {
      const bool touches = OnString(string.first, held) || OnString(string.second, held);
      if (touches) tied.push_back(string);
      return touches;
    });
  }
  return tied;
}

TEST(MapShapes, EveryCardIsOnTheBoardClearOfTheOthersAndTiedToTheGuess) {
  const Rect board = Rect::Around({}, kMapBoard);
  for (const std::string_view shape : MapShapeNames()) {
    for (int cells = 1; cells <= kMostMapCells; ++cells) {
      SCOPED_TRACE(std::string(shape) + " of " + std::to_string(cells));
      // The fullest map is only asked to hold one note.
      const int notes = cells < kMostMapCells ? 2 : 1;
      const std::optional<MapPlan> plan = PlanMap(shape, cells, notes);
      ASSERT_TRUE(plan);
      ASSERT_EQ(std::ssize(plan->cells), cells);

      std::vector<Rect> cards{Rect::Around(plan->guess, kMapCard)};
      for (const Vec2 cell : plan->cells) cards.push_back(Rect::Around(cell, kMapCard));
      for (const Vec2 note : plan->notes) cards.push_back(Rect::Around(note, kMapNote));
      for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_TRUE(board.Contains(cards[i].min) && board.Contains(cards[i].max)) << "card " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j])) << "cards " << j << ", " << i;
      }
      const auto tied = TiedToGuess(*plan);
      for (const Vec2 cell : plan->cells) {
        EXPECT_TRUE(std::ranges::any_of(tied, [&](const auto& string) { return OnString(cell, string); }));
      }
    }
  }
}

TEST(MapShapes, RefusesWhatCannotBeDrawn) {
  EXPECT_FALSE(PlanMap("spiral", 3, 0));
  EXPECT_FALSE(PlanMap("ring", 0, 0));
  EXPECT_FALSE(PlanMap("ring", kMostMapCells + 1, 0));
  // This number of cells is allowed, so here it is the 20 notes that cannot be placed.
  EXPECT_FALSE(PlanMap("ring", kMostMapCells, 20));
}

}  // namespace
}  // namespace pack
