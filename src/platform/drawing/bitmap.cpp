#include "platform/drawing/bitmap.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>

// It needs <cstdio> first.
#include <jpeglib.h>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "the decoders are asked for BGRA bytes");

constexpr unsigned kLongestSide = 8192;
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;

void Premultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) continue;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 0x7F) / 0xFF << shift; };
    pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

Vec2 ToSize(unsigned width, unsigned height) { return {static_cast<float>(width), static_cast<float>(height)}; }

std::optional<DecodedPicture> DecodePng(std::string_view bytes, Vec2 shown_size) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (image.width > kLongestSide || image.height > kLongestSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  DecodedPicture picture{Bitmap(static_cast<int>(image.width), static_cast<int>(image.height)),
                         ToSize(image.width, image.height)};
  if (!png_image_finish_read(&image, nullptr, picture.bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  Premultiply(picture.bitmap);
  for (int i = HalvingsFor(picture.full_size, shown_size); i > 0; --i) picture.bitmap = picture.bitmap.Halved();
  return picture;
}

// libjpeg reports errors by jumping out of Read, so everything with a destructor is a member.
class JpegDecoder {
 public:
  JpegDecoder() {
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = this;
    errors_.error_exit = [](j_common_ptr info) {
      std::longjmp(static_cast<JpegDecoder*>(info->client_data)->jump_, 1);
    };
    errors_.output_message = [](j_common_ptr) {};
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  std::optional<DecodedPicture> Decode(std::string_view bytes, Vec2 shown_size) {
    bytes_ = bytes;
    shown_size_ = shown_size;
    if (!Read()) return std::nullopt;
    return std::move(picture_);
  }

 private:
  bool Read() {
    if (setjmp(jump_)) return false;
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
    jpeg_read_header(&info_, TRUE);
    if (info_.image_width > kLongestSide || info_.image_height > kLongestSide) return false;
    picture_.full_size = ToSize(info_.image_width, info_.image_height);
    // Decoding straight to the smaller size saves most of the time and of the memory.
    info_.scale_denom = 1U << HalvingsFor(picture_.full_size, shown_size_);
    info_.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info_);
    picture_.bitmap = Bitmap(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
    while (info_.output_scanline < info_.output_height) {
      auto* row = reinterpret_cast<JSAMPROW>(&picture_.bitmap.At(0, static_cast<int>(info_.output_scanline)));
      jpeg_read_scanlines(&info_, &row, 1);
    }
    return errors_.num_warnings == 0;  // a cut file is only a warning to libjpeg
  }

  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf jump_{};
  std::string_view bytes_;
  Vec2 shown_size_;
  DecodedPicture picture_;
};

}  // namespace

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* upper = &pixels[static_cast<std::size_t>(2 * y) * width];
    const std::uint32_t* lower = 2 * y + 1 < height ? upper + width : upper;
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width - 1);
      // Two channels at a time, each with a spare byte to carry into.
      const auto mean = [&](int shift) {
        const std::uint32_t sum = (upper[left] >> shift & kEvenBytes) + (upper[right] >> shift & kEvenBytes) +
                                  (lower[left] >> shift & kEvenBytes) + (lower[right] >> shift & kEvenBytes);
        return ((sum + 0x00020002) >> 2 & kEvenBytes) << shift;
      };
      half.At(x, y) = mean(0) | mean(8);
    }
  }
  return half;
}

std::vector<std::uint32_t> Bitmap::StraightPixels() const {
  std::vector<std::uint32_t> straight = pixels;
  for (std::uint32_t& pixel : straight) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) continue;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFU) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  return straight;
}

std::string Bitmap::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightPixels().data(), 0, nullptr)) return {};
  return bytes.substr(0, size);
}

int HalvingsFor(Vec2 full_size, Vec2 shown_size) {
  constexpr float kUnnoticedStretch = 1.1F;
  if (shown_size == Vec2{}) return 0;
  int halvings = 0;
  for (Vec2 half = full_size * (kUnnoticedStretch / 2); halvings < kMaxHalvings; half = half / 2, ++halvings) {
    if (half.x < std::abs(shown_size.x) || half.y < std::abs(shown_size.y)) break;
  }
  return halvings;
}

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, Vec2 shown_size) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, shown_size);
  return JpegDecoder().Decode(bytes, shown_size);
}

}  // namespace platform
