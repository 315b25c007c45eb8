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
  struct Note {
    std::string reason;  // "R1290"
    std::string name;    // A text id.
  };

  std::string guess;
  std::string name;  // The text id of the guess's name.
  std::string shape;
  std::vector<Cell> cells;
  std::vector<Note> notes;
  std::string where;
};

// Adds the template named after the guess to the bundle "prefabs". Refuses an unknown shape, and more cells or notes
// than fit.
void LayOutMap(Content& content, const MapSource& source);

}  // namespace pack
