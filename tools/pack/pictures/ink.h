#pragma once

#include <cstdint>

#include "picture_source.h"

namespace pack {

// A sprite as pixels: premultiplied 0xAARRGGBB, row after row.
struct Ink {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  Box place;
  std::string error;
};

Ink DrawInk(const SpriteSource& source);

}  // namespace pack
