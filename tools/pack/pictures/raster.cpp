/*
 * Turns a composed sprite into image bytes. DrawInk supplies premultiplied pixels, which are first
 * made straight; a fully opaque picture then becomes a JPEG, and any other has its edge colours
 * bled outwards and becomes a PNG. Errors travel in the Raster and leave its bytes empty.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

#include "ink.h"

namespace pack {
namespace {

constexpr int kJpegQuality = 90;
// Bleed marks pixels with values up to one more than this, which have to fit in a uint8_t.
constexpr int kBleedPixels = 3;

struct Pixel {
  uint8_t red, green, blue, alpha;
};

std::vector<Pixel> Unpremultiply(const Ink& ink) {
  std::vector<Pixel> pixels;
  pixels.reserve(ink.pixels.size());
  for (uint32_t argb : ink.pixels) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
      // Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128. Clear pixels become black, which also avoids dividing by zero.
      return uint8_t(alpha ? ((argb >> shift & 255) * 255 + alpha / 2) / alpha : 0);
    };
    pixels.push_back({channel(16), channel(8), channel(0), uint8_t(alpha)});
  }
  return pixels;
}

// Filtering mixes in the colour of clear pixels; left black, they would give every sprite a dark fringe.
void Bleed(std::vector<Pixel>& pixels, int width, int height) {
  // The pass in which each pixel got its colour, counting the ink as the first; 0 for none yet.
  std::vector<uint8_t> coloured(pixels.size());
  std::ranges::transform(pixels, coloured.begin(), [](Pixel pixel) { return pixel.alpha != 0; });
  for (uint8_t pass = 1; pass <= kBleedPixels; ++pass) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int from = y * width + x;
        // Only pixels coloured in the pass before spread now, so colour moves one step a pass
        // whatever the scan direction. From ink at x = 0, passes 1, 2 and 3 reach x = 1, 2 and 3.
        if (coloured[from] != pass) continue;
        const auto spread = [&](bool inside, int to) {
          // `inside` has to be tested first, as `to` may lie outside the picture.
          if (!inside || coloured[to]) return;
          pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
          coloured[to] = pass + 1;
        };
        spread(x > 0, from - 1);
        spread(x + 1 < width, from + 1);
        spread(y > 0, from - width);
        spread(y + 1 < height, from + width);
      }
    }
  }
}

std::string EncodeJpeg(std::vector<Pixel>& pixels, int width, int height) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = sizeof(Pixel);
  jpeg.in_color_space = JCS_EXT_RGBX;
  // The defaults depend on the input colour space and overwrite the other settings, so quality,
  // coding and sampling have to be set after this.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg.optimize_coding = TRUE;
  // Halved colour resolution smears the edges of flat red shapes.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < height; ++y) {
    // The row is read as packed bytes, so Pixel must stay four bytes with red first; RGBX skips
    // the fourth.
    JSAMPROW row = &pixels[y * width].red;
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  // jpeg_mem_dest allocated the buffer, and destroying the compressor does not free it.
  std::free(buffer);
  return bytes;
}

std::string EncodePng(const std::vector<Pixel>& pixels, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  // `size` goes in as the room available and comes back as the length written. A failure gives an
  // empty string, which Rasterise reports.
  const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
  return bytes.substr(0, written ? size : 0);
}

}  // namespace

Raster Rasterise(const SpriteSource& source) {
  const Ink ink = DrawInk(source);
  Raster raster{"", ink.place, ink.error};
  if (!ink.error.empty() || source.placeOnly) return raster;
  std::vector<Pixel> pixels = Unpremultiply(ink);
  if (std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; })) {
    raster.bytes = EncodeJpeg(pixels, ink.width, ink.height);
  } else {
    Bleed(pixels, ink.width, ink.height);
    raster.bytes = EncodePng(pixels, ink.width, ink.height);
  }
  if (raster.bytes.empty()) raster.error = "it cannot be encoded";
  return raster;
}

}  // namespace pack
