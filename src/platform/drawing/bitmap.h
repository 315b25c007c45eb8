#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Rows from the top, 0xAARRGGBB. Premultiplied, so that filtering does not darken the edges of a cut-out.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, std::uint32_t fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  Bitmap Halved() const;
  // The pixels without premultiplication, for whoever cannot take it.
  std::vector<std::uint32_t> StraightPixels() const;
  std::string ToPng() const;
};

inline constexpr int kMaxHalvings = 3;
// How often a picture can be halved and still look sharp when it is shown at that size in pixels.
int HalvingsFor(Vec2 full_size, Vec2 shown_size);

struct DecodedPicture {
  Bitmap bitmap;
  Vec2 full_size;
};

// A PNG or a JPEG, halved to suit `shown_size`; whole when that is zero. Nothing when it is damaged.
std::optional<DecodedPicture> DecodePicture(std::string_view bytes, Vec2 shown_size = {});

}  // namespace platform
