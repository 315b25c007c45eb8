#pragma once

#include <filesystem>
#include <string>

namespace pack {

struct RenderedSound {
  std::string ogg;
  std::string error;  // empty on success; starts with the recipe's path
};

// Renders an .abc score or a .sox recipe, as docs/sound.md describes them, at the game's standard loudness.
// Thread-safe. The same recipe always gives the same bytes.
RenderedSound RenderSound(const std::filesystem::path& recipe);

}  // namespace pack
