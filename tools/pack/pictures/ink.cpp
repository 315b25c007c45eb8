#include "ink.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr int kLargestSide = 8192;
// A place ends where its object does, not where the object's shadow or glow fades out.
constexpr uint32_t kSolidAlpha = 160;

void Paint(const SpriteSource& source, Ink& ink) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.svg.data()), source.svg.size(), &error),
      g_object_unref);
  if (svg) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(ink.pixels.data()), CAIRO_FORMAT_ARGB32, ink.width, ink.height, ink.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // The page fills whole pixels exactly, or an opaque picture would get a translucent edge.
    cairo_scale(cairo, double(ink.width) / source.pageWidth, double(ink.height) / source.pageHeight);
    const RsvgRectangle viewport{0, 0, source.pageWidth, source.pageHeight};
    rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
  }
  if (error) {
    ink.error = error->message;
    g_error_free(error);
  }
}

// Keeps the pixels at least as opaque as `least_alpha`, with a margin. False when there are none.
bool Crop(Ink& ink, uint32_t least_alpha, int margin) {
  int left = ink.width, top = ink.height, right = 0, bottom = 0;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      if (ink.pixels[y * ink.width + x] >> 24 < least_alpha) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right == 0) return false;
  left = std::max(left - margin, 0), right = std::min(right + margin, ink.width);
  top = std::max(top - margin, 0), bottom = std::min(bottom + margin, ink.height);

  std::vector<uint32_t> kept;
  for (int y = top; y < bottom; ++y) {
    const auto row = ink.pixels.begin() + y * ink.width;
    kept.insert(kept.end(), row + left, row + right);
  }
  const float across = ink.place.width / ink.width, down = ink.place.height / ink.height;
  ink = {right - left,
         bottom - top,
         std::move(kept),
         {left * across, top * down, (right - left) * across, (bottom - top) * down},
         ""};
  return true;
}

}  // namespace

Ink DrawInk(const SpriteSource& source) {
  const float scale = source.placeOnly ? 1 : source.scale;
  const float width = std::ceil(source.pageWidth * scale), height = std::ceil(source.pageHeight * scale);
  Ink ink;
  if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide)) {
    ink.error = "a picture is from 1 to " + std::to_string(kLargestSide) + " pixels each way";
    return ink;
  }
  ink.width = int(width);
  ink.height = int(height);
  ink.pixels.resize(size_t(ink.width) * ink.height);
  ink.place = {0, 0, source.pageWidth, source.pageHeight};
  Paint(source, ink);
  if (!ink.error.empty() || !source.crop) return ink;
  // A cut-out keeps a clear pixel all round, so that its edges are smoothed when it is scaled or turned.
  const bool found = source.placeOnly ? Crop(ink, kSolidAlpha, 0) || Crop(ink, 1, 0) : Crop(ink, 1, 1);
  if (!found) ink.error = "it draws nothing on the page";
  return ink;
}

}  // namespace pack
