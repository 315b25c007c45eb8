/*
 * Decodes PNG and JPEG bytes into premultiplied bitmaps, shrunk by halves to suit the size at
 * which they are shown. DecodePicture chooses by the leading bytes: PNGs go row by row through
 * PngRowDecoder and its RowHalver, with DecodeWholePng taking over those marked unsuitable, and
 * everything else goes to JpegDecoder. HalvingsFor sets the number of halvings on each route. Both
 * PNG routes premultiply before they halve, so that the hidden colour of clear pixels does not
 * leak into a mean.
 */
#include "platform/drawing/bitmap.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <span>

// It needs <cstdio> first.
#include <jpeglib.h>

namespace platform {
namespace {

// In little-endian order the bytes B, G, R, A read as one 0xAARRGGBB integer, the layout of
// Bitmap.
static_assert(std::endian::native == std::endian::little, "the decoders are asked for BGRA bytes");

// Checked before pixel memory is taken: 8192 by 8192 pixels of four bytes already come to 256 MiB.
constexpr unsigned kLongestSide = 8192;
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;

void Premultiply(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) continue;
    // Adding 0x7F rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 0x7F) / 0xFF << shift; };
    pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

// Each pixel of `half` is the mean of two by two of `upper` and `lower`; the last column and row stand in for a missing
// neighbour.
void HalveRows(const std::uint32_t* upper, const std::uint32_t* lower, int width, std::span<std::uint32_t> half) {
  for (int x = 0; x < std::ssize(half); ++x) {
    const int left = 2 * x;
    // In a row of 5, the third result has left = 4, and right is held at 4 instead of running past
    // the end.
    const int right = std::min(left + 1, width - 1);
    // Two channels at a time, each with a spare byte to carry into.
    const auto mean = [&](int shift) {
      const std::uint32_t sum = (upper[left] >> shift & kEvenBytes) + (upper[right] >> shift & kEvenBytes) +
                                (lower[left] >> shift & kEvenBytes) + (lower[right] >> shift & kEvenBytes);
      // Adds 2 to both sums to round: 10, 10, 11 and 11 give (42 + 2) >> 2 = 11. A sum is at most
      // 1020, so it cannot reach the other channel, and the mask removes the bits that the shift
      // brings down from the upper one.
      return ((sum + 0x00020002) >> 2 & kEvenBytes) << shift;
    };
    half[x] = mean(0) | mean(8);
  }
}

// Halves a picture as its rows arrive, as often as asked, so that a large one is never held at its full size. Gives
// what Bitmap::Halved would, the same number of times.
class RowHalver {
 public:
  RowHalver(int width, int height, int halvings) {
    for (int level = 0; level < halvings; ++level) {
      // `width` is what this level takes in; its output is half of that, rounded up, and is the
      // next level's input.
      levels_.push_back({.width = width, .half = std::vector<std::uint32_t>(static_cast<std::size_t>(width + 1) / 2)});
      width = (width + 1) / 2;
      height = (height + 1) / 2;
    }
    result_ = Bitmap(width, height);
  }

  // Rows must come from the top, each of the full width, and no more of them than the height given
  // to the constructor.
  void Add(std::span<const std::uint32_t> row) { Add(0, row); }

  Bitmap Finish() {
    // From the first level down, because flushing one level can leave a row waiting in the next.
    // With 5 rows and two halvings, the fifth yields a third half row, which then waits at level 1
    // and is paired there with itself.
    for (int level = 0; level < std::ssize(levels_); ++level) {
      if (levels_[level].waiting) Add(level, levels_[level].upper);  // an odd row pairs with itself
    }
    return std::move(result_);
  }

 private:
  struct Level {
    int width;
    std::vector<std::uint32_t> half;
    std::vector<std::uint32_t> upper;
    bool waiting = false;
  };

  // A level passes on one row for every two that it takes; past the last level the row goes into
  // the result.
  void Add(int level, std::span<const std::uint32_t> row) {
    if (level == std::ssize(levels_)) {
      std::ranges::copy(row, &result_.At(0, rows_done_++));
      return;
    }
    Level& here = levels_[level];
    if (!here.waiting) {
      // Copied, because the caller reuses its buffer for the next row.
      here.upper.assign(row.begin(), row.end());
      here.waiting = true;
      return;
    }
    here.waiting = false;
    HalveRows(here.upper.data(), row.data(), here.width, here.half);
    Add(level + 1, here.half);
  }

  std::vector<Level> levels_;
  Bitmap result_;
  int rows_done_ = 0;
};

Vec2 ToSize(unsigned width, unsigned height) { return {static_cast<float>(width), static_cast<float>(height)}; }

// libpng reports errors by jumping out of Read, so everything with a destructor is a member.
class PngRowDecoder {
 public:
  // Keeps only a view, so the bytes must outlive the decoder.
  explicit PngRowDecoder(std::string_view bytes) : bytes_(bytes) {}
  ~PngRowDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngRowDecoder(const PngRowDecoder&) = delete;
  PngRowDecoder& operator=(const PngRowDecoder&) = delete;

  // Nothing when the picture is damaged, or of a kind that needs more than rows of 8-bit sRGB.
  std::optional<DecodedPicture> Decode(Vec2 shown_size, bool* unsuitable) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) return std::nullopt;
    shown_size_ = shown_size;
    if (!Read(unsuitable)) return std::nullopt;
    return std::move(picture_);
  }

 private:
  static void OnError(png_structp png, png_const_charp) {
    // libpng does not allow an error handler to return; the jump lands at the setjmp in Read.
    std::longjmp(static_cast<PngRowDecoder*>(png_get_error_ptr(png))->jump_, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnRead(png_structp png, png_bytep data, std::size_t size) {
    auto& self = *static_cast<PngRowDecoder*>(png_get_io_ptr(png));
    // `at_` never passes the size, so the subtraction cannot wrap.
    if (size > self.bytes_.size() - self.at_) png_error(png, "cut short");
    std::copy_n(self.bytes_.data() + self.at_, size, data);
    self.at_ += size;
  }

  bool Read(bool* unsuitable) {
    // Gives 0 when first called and 1 when OnError jumps back, so a failure in the libpng calls
    // below ends here.
    if (setjmp(jump_)) return false;
    png_set_read_fn(png_, this, OnRead);
    png_read_info(png_, info_);
    const png_uint_32 width = png_get_image_width(png_, info_);
    const png_uint_32 height = png_get_image_height(png_, info_);
    if (width > kLongestSide || height > kLongestSide) return false;
    // Gamma, colour profiles, deeper channels and interlacing are left to libpng's whole-picture reader.
    const bool srgb = png_get_valid(png_, info_, PNG_INFO_sRGB) != 0;
    const bool other_colours = png_get_valid(png_, info_, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) != 0;
    // An sRGB chunk outweighs the other colour chunks: a file with both sRGB and gAMA is still
    // read by rows.
    if ((other_colours && !srgb) || png_get_bit_depth(png_, info_) > 8 ||
        png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) {
      *unsuitable = true;
      return false;
    }
    // These requests bring palettes, greys and low bit depths to four bytes a pixel, with alpha
    // 0xFF where the file has none. They must precede png_read_update_info, and `row_` relies on
    // the resulting row length.
    png_set_expand(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);

    picture_.full_size = ToSize(width, height);
    halver_.emplace(static_cast<int>(width), static_cast<int>(height), HalvingsFor(picture_.full_size, shown_size_));
    row_.resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png_, reinterpret_cast<png_bytep>(row_.data()), nullptr);
      Premultiply(row_);
      halver_->Add(row_);
    }
    // Reads the closing chunks too, so a file cut off after its last row still counts as damaged.
    png_read_end(png_, nullptr);
    picture_.bitmap = halver_->Finish();
    return true;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::jmp_buf jump_{};
  Vec2 shown_size_;
  std::optional<RowHalver> halver_;
  std::vector<std::uint32_t> row_;
  DecodedPicture picture_;
};

std::optional<DecodedPicture> DecodeWholePng(std::string_view bytes, Vec2 shown_size) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (image.width > kLongestSide || image.height > kLongestSide) {
    // Needed only on this early return: libpng frees the image itself when beginning fails and
    // when finishing succeeds or fails.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  DecodedPicture picture{Bitmap(static_cast<int>(image.width), static_cast<int>(image.height)),
                         ToSize(image.width, image.height)};
  if (!png_image_finish_read(&image, nullptr, picture.bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  Premultiply(picture.bitmap.pixels);
  for (int i = HalvingsFor(picture.full_size, shown_size); i > 0; --i) picture.bitmap = picture.bitmap.Halved();
  return picture;
}

// libjpeg reports errors by jumping out of Read, so everything with a destructor is a member.
class JpegDecoder {
 public:
  JpegDecoder() {
    // Set before jpeg_create_decompress, which clears the struct but keeps `err` and
    // `client_data`.
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = this;
    // The default handler would end the process.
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
    // Empty input is an error to libjpeg and comes back through the jump.
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
    jpeg_read_header(&info_, TRUE);
    if (info_.image_width > kLongestSide || info_.image_height > kLongestSide) return false;
    picture_.full_size = ToSize(info_.image_width, info_.image_height);
    // Decoding straight to the smaller size saves most of the time and of the memory.
    info_.scale_denom = 1U << HalvingsFor(picture_.full_size, shown_size_);
    // The fourth byte is filled with 0xFF, so no premultiplying is needed.
    info_.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info_);
    // Known only after the start, which applies the scale. libjpeg rounds up as repeated halving
    // does: 101 at an eighth gives 13, like 101, 51, 26, 13.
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
    // With an odd height the last row has no partner and is averaged with itself.
    const std::uint32_t* lower = 2 * y + 1 < height ? upper + width : upper;
    HalveRows(upper, lower, width, {&half.At(0, y), static_cast<std::size_t>(half.width)});
  }
  return half;
}

std::vector<std::uint32_t> Bitmap::StraightPixels() const {
  std::vector<std::uint32_t> straight = pixels;
  for (std::uint32_t& pixel : straight) {
    const std::uint32_t alpha = pixel >> 24;
    // Clear pixels have no colour to recover and would divide by zero.
    if (alpha == 0 || alpha == 0xFF) continue;
    // The limit stops a channel larger than its alpha from spilling into its neighbour. Precision
    // lost in premultiplying stays lost: 200 at alpha 128 was stored as 100 and comes back as 199.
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
  // An upper bound, so one write is enough; the call then sets `size` to the true length, to which
  // the string is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightPixels().data(), 0, nullptr)) return {};
  return bytes.substr(0, size);
}

int HalvingsFor(Vec2 full_size, Vec2 shown_size) {
  constexpr float kUnnoticedStretch = 1.1F;
  // Without this, a zero size would pass each test below and give the most halvings.
  if (shown_size == Vec2{}) return 0;
  int halvings = 0;
  // `half` is the size after one more halving, with a tenth allowed for stretching. For 1000 shown
  // at 270 it runs 550, 275, 137.5: two halvings pass, and the 250 pixels left are stretched by
  // 1.08.
  for (Vec2 half = full_size * (kUnnoticedStretch / 2); halvings < kMaxHalvings; half = half / 2, ++halvings) {
    // Both sides must still suffice; the sign is ignored, so a negative size counts by its length.
    if (half.x < std::abs(shown_size.x) || half.y < std::abs(shown_size.y)) break;
  }
  return halvings;
}

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, Vec2 shown_size) {
  if (bytes.starts_with("\x89PNG")) {
    bool unsuitable = false;
    auto picture = PngRowDecoder(bytes).Decode(shown_size, &unsuitable);
    // Only a picture marked unsuitable gets a second reading; a damaged one stays empty.
    return unsuitable ? DecodeWholePng(bytes, shown_size) : picture;
  }
  return JpegDecoder().Decode(bytes, shown_size);
}

}  // namespace platform
