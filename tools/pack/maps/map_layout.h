#pragma once

#include <string>
#include <vector>

namespace pack {

struct Content;

// What a guess's deduction map is made from.
struct MapSource {
  struct Cell {
    std::string rightReason;  // "R1201"
    std::string caption;      // A text id: what the cell asks. May be empty.
  };

  std::string guess;
  std::string shape;
  std::vector<Cell> cells;
  std::vector<std::string> notes;  // Ids of reasons.
  std::string where;
};

// Adds the template named after the guess to the bundle "prefabs". Refuses an unknown shape, and more cells or notes
// than fit.
void LayOutMap(Content& content, const MapSource& source);

}  // namespace pack
