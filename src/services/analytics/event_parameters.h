#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// An analytics event's values by name, in the order given.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;
