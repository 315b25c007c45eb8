#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace pack {

// Where what is slow to make is kept, named by a digest of its source. It lies in the user's cache folder, so that
// every build folder shares it; deleting it is always safe.
std::filesystem::path CacheFile(std::string_view kind, std::string_view source);

// Calls `work` with every index below `count`, on all cores.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace pack
