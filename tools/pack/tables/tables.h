#pragma once

#include "content.h"

namespace pack {

// Reads the writers' sources into content.story, and makes the game's tables and deduction maps from them.
void CompileTables(Content& content);
// Refuses a case that could not be played to its end. Needs the templates.
void CheckCases(Content& content);

}  // namespace pack
