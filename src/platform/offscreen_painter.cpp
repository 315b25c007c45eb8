// SDL's software renderer neither filters rotated triangles nor blends premultiplied colours, hence this rasteriser.
#include "platform/offscreen_painter.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

// Pixels hold alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
// Picks two of the four channels and leaves eight free bits above each, so that one multiplication
// can scale both.
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
// Grid steps in a pixel. A pixel's centre lies at step 128.
constexpr std::int64_t kSubpixels = 256;

struct MemoryTexture final : Surface::Texture {
  explicit MemoryTexture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}
  Bitmap bitmap;
};

// Whole numbers make the test of a pixel exact, so that triangles with a common edge neither overlap nor leave a gap.
struct GridPoint {
  std::int64_t x, y;
};

// Limiting points to a million pixels either way keeps the products in Side near 2.6e17 at most,
// well within 64 bits. fmax also turns a NaN into -kFar.
GridPoint ToGrid(Vec2 point) {
  constexpr float kFar = 1e6F;
  const auto snap = [](float value) { return std::llround(std::fmin(std::fmax(value, -kFar), kFar) * kSubpixels); };
  return {snap(point.x), snap(point.y)};
}

// Twice the signed area of a, b and p, positive when they run clockwise on a screen with y
// pointing down. For (0,0), (4,0) and (0,4) it is 16.
std::int64_t Side(GridPoint a, GridPoint b, GridPoint p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel right on an edge belongs to the triangle below or to the right of it.
std::int64_t LeastSide(GridPoint a, GridPoint b) { return b.y < a.y || (b.y == a.y && b.x > a.x) ? 0 : 1; }

// Narrows a row's span to the pixels x for which at_zero + x * step is not negative.
void KeepInside(std::int64_t at_zero, std::int64_t step, int& first, int& end) {
  // Clamps before narrowing to int, so a far-off crossing can't overflow. The span only ever
  // shrinks.
  const auto within = [&](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, first, end)); };
  // Rounds up to the first x that reaches 0: from -5 with step 2, (2 - 1 + 5) / 2 = 3, where the
  // value is 1.
  if (step > 0 && at_zero < 0) first = within((step - 1 - at_zero) / step);
  // A value that starts below 0 and does not grow never gets there, so the span is empty. This
  // relies on x not being negative.
  if (step <= 0 && at_zero < 0) end = first;
  // From 5 with step -2 the end is 5 / 2 + 1 = 3: x = 2 still gives 1, x = 3 gives -1.
  if (step < 0 && at_zero >= 0) end = within(at_zero / -step + 1);
}

// Part 0 gives a and 256 gives b. The added 0x80 in each channel rounds: 64 parts from 0 to 200
// make (12800 + 128) >> 8 = 50. A channel's sum stays below 65536, so none spills into the next.
std::uint32_t Between(std::uint32_t a, std::uint32_t b, std::uint32_t part_of_256) {
  const auto mix = [&](int shift) {
    const std::uint32_t sum = (a >> shift & kEvenBytes) * (256 - part_of_256) + (b >> shift & kEvenBytes) * part_of_256;
    return ((sum + 0x00800080) >> 8 & kEvenBytes) << shift;
  };
  return mix(0) | mix(8);
}

// Mixes the four nearest texels. Their centres lie at halves, hence the 0.5: in a width of 4, u =
// 0.5 gives 1.5, or 384 in 256ths, which is halfway between texels 1 and 2. Coordinates outside
// the bitmap take the texels at its edge.
std::uint32_t Sample(const Bitmap& bitmap, Vec2 uv) {
  const auto in_256ths = [](float at, int size) {
    const float texel = at * static_cast<float>(size) - 0.5F;
    return static_cast<int>(std::lround((texel > 0 ? std::min(texel, static_cast<float>(size - 1)) : 0) * 256));
  };
  const int x = in_256ths(uv.x, bitmap.width);
  const int y = in_256ths(uv.y, bitmap.height);
  const int right = std::min(x / 256 + 1, bitmap.width - 1);
  const auto row = [&](int at) { return Between(bitmap.At(x / 256, at), bitmap.At(right, at), x % 256); };
  return Between(row(y / 256), row(std::min(y / 256 + 1, bitmap.height - 1)), y % 256);
}

// Limits each channel to 0 to 1, a NaN becoming 0, and multiplies colour by alpha as Blend
// expects.
Color Premultiplied(Color color) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0F) : 0; };
  const float alpha = unit(color.a);
  return {unit(color.r) * alpha, unit(color.g) * alpha, unit(color.b) * alpha, alpha};
}

// Texel and tint are both premultiplied, so the tint's factors apply directly. Opaque white tinted
// with 0.5 in every channel over a value of 100 gives 127.5 + 50, rounded to 178. Additive keeps
// all of what is below and stops at 255. The result is opaque either way.
std::uint32_t Blend(std::uint32_t below, std::uint32_t texel, Color tint, bool additive) {
  const float kept = additive ? 1 : 1 - static_cast<float>(texel >> 24) / 255 * tint.a;
  const auto channel = [&](int shift, float factor) {
    const float value =
        static_cast<float>(texel >> shift & 0xFF) * factor + static_cast<float>(below >> shift & 0xFF) * kept;
    return static_cast<std::uint32_t>(std::clamp(value + 0.5F, 0.0F, 255.0F)) << shift;
  };
  return kOpaqueBlack | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

// The clip must lie within the output, as nothing else bounds the pixels written. The corners are
// a copy, because they are reordered and recoloured here.
void FillTriangle(Bitmap& output, const Bitmap* texture, std::array<Vertex, 3> corners, const Rect& clip,
                  bool additive) {
  GridPoint a = ToGrid(corners[0].position), b = ToGrid(corners[1].position), c = ToGrid(corners[2].position);
  // Makes the inside positive for all three edges, whichever way the triangle was wound. Points
  // and corners must swap together.
  if (Side(a, b, c) < 0) {
    std::swap(b, c);
    std::swap(corners[1], corners[2]);
  }
  const auto area = static_cast<float>(Side(a, b, c));
  // Nothing to fill, and the weights below divide by the area.
  if (area == 0) return;
  for (Vertex& corner : corners) corner.color = Premultiplied(corner.color);
  const auto& [at_a, at_b, at_c] = corners;

  const auto pixel = [](std::int64_t grid, float low, float high) {
    // Whole pixels: the remainder is dropped on purpose.
    return static_cast<int>(
        std::clamp(static_cast<float>(grid / kSubpixels), low, high));  // NOLINT(bugprone-integer-division)
  };
  const int left = pixel(std::min({a.x, b.x, c.x}), clip.min.x, clip.max.x);
  // The end is exclusive and the division drops the remainder, so one more pixel is added: a
  // rightmost point at 2.5 gives 3, and pixel 2 stays in.
  const int right = pixel(std::max({a.x, b.x, c.x}) + kSubpixels, clip.min.x, clip.max.x);
  const int top = pixel(std::min({a.y, b.y, c.y}), clip.min.y, clip.max.y);
  const int bottom = pixel(std::max({a.y, b.y, c.y}) + kSubpixels, clip.min.y, clip.max.y);
  const bool flat = at_a.color == at_b.color && at_a.color == at_c.color;
  // A white tint leaves an opaque texel unchanged, so such texels are stored below without
  // blending.
  const bool untinted = flat && at_a.color == Color::White() && !additive;
  for (int y = top; y < bottom; ++y) {
    const auto centre = [y](int x) {
      return GridPoint{x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
    };
    int first = left, end = right;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
      // Subtracting LeastSide turns 0 on an edge the triangle does not own into -1, which is
      // outside. The step is the change in Side from one pixel to the next.
      KeepInside(Side(from, to, centre(0)) - LeastSide(from, to), (from.y - to.y) * kSubpixels, first, end);
    }
    for (int x = first; x < end; ++x) {
      // The side value opposite a corner, divided by the area, is that corner's weight: 1 at b and
      // 0 on the edge from c to a. Corner a gets what the other two leave.
      const float of_b = static_cast<float>(Side(c, a, centre(x))) / area;
      const float of_c = static_cast<float>(Side(a, b, centre(x))) / area;
      const auto mix = [&](auto one, auto two, auto three) { return one + (two - one) * of_b + (three - one) * of_c; };
      const std::uint32_t texel = texture ? Sample(*texture, mix(at_a.uv, at_b.uv, at_c.uv)) : 0xFFFFFFFF;
      // A texel of zero adds nothing and hides nothing, in either mode.
      if (texel == 0) continue;
      const auto channel = [&](float Color::*of) { return mix(at_a.color.*of, at_b.color.*of, at_c.color.*of); };
      const Color tint =
          flat ? at_a.color : Color{channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
      std::uint32_t& target = output.At(x, y);
      target = untinted && texel >= kOpaqueBlack ? texel : Blend(target, texel, tint, additive);
    }
  }
}

Vec2 SizeOf(const Bitmap& bitmap) { return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}; }

}  // namespace

bool OffscreenPainter::Paint(const DrawList& list) {
  compositor_.Draw(list, SizeOf(output_));
  return true;
}

std::unique_ptr<Surface::Texture> OffscreenPainter::Upload(Bitmap bitmap) {
  return std::make_unique<MemoryTexture>(std::move(bitmap));
}

void OffscreenPainter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                                     bool additive) {
  // The cast holds because Upload and MakeLayer both make a MemoryTexture.
  const Bitmap* bitmap = texture ? &static_cast<const MemoryTexture*>(texture)->bitmap : nullptr;
  const Rect inside = clip.Intersection({{}, SizeOf(*target_)});
  if (inside.Empty()) return;
  // One or two vertices left over at the end are ignored.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    FillTriangle(*target_, bitmap, {vertices[0], vertices[1], vertices[2]}, inside, additive);
  }
}

// As the window's, so that a test can see that a frame drawn over a layer comes out the same.
std::unique_ptr<Surface::Texture> OffscreenPainter::MakeLayer(int width, int height) {
  return std::make_unique<MemoryTexture>(Bitmap(width, height));
}

void OffscreenPainter::Clear() { std::ranges::fill(target_->pixels, kOpaqueBlack); }

void OffscreenPainter::DrawInto(Texture* layer) {
  // Set before Clear, which works on the target. Going back to the output does not clear it. A
  // layer must outlive its time as the target.
  target_ = layer ? &static_cast<MemoryTexture*>(layer)->bitmap : &output_;
  if (layer) Clear();
}

void OffscreenPainter::CopyLayer(const Texture& layer) {
  // Copies the pixels but not the dimensions, so the layer must be as large as the output.
  output_.pixels = static_cast<const MemoryTexture&>(layer).bitmap.pixels;
}

}  // namespace platform
