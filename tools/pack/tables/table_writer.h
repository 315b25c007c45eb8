#pragma once

#include <map>
#include <string>

#include "tables/story.h"

namespace pack {

// The JSON text of each table of the bundle "gamedatas", by name.
std::map<std::string, std::string> WriteTables(const Story& story);

}  // namespace pack
