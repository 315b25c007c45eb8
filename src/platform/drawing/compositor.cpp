#include "platform/drawing/compositor.h"

#include "platform/drawing/shaped_text.h"
#include "platform/log.h"

namespace platform {
namespace {

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// A text that grows or shrinks is stretched between a few sizes instead of being rasterised in every frame.
float RasterZoom(float zoom) {
  constexpr float kSmallest = 0.5F;
  constexpr float kLargest = 4;
  if (zoom > 0.7F && zoom < 1.15F) return 1;
  return std::clamp(std::exp2(std::round(2 * std::log2(zoom)) / 2), kSmallest, kLargest);
}

}  // namespace

ScreenFit::ScreenFit(Vec2 screen_size, Vec2 output_size)
    : scale(std::min(output_size.x / screen_size.x, output_size.y / screen_size.y)),
      offset(Rounded((output_size - screen_size * scale) / 2)) {}

void Compositor::Draw(const DrawList& list, Vec2 output_size) {
  ++frame_;
  const ScreenFit fit(list.screenSize, output_size);
  for (const DrawRequest& request : list.requests) {
    const Rect shown = request.clip.Intersection({{}, list.screenSize});
    const Rect clip{Rounded(fit.ToOutput(shown.min)), Rounded(fit.ToOutput(shown.max))};
    if (clip.Empty()) continue;
    vertices_.clear();
    request.text ? DrawText(request, fit, clip) : DrawShape(list, request, fit, clip);
  }
  Evict();
}

void Compositor::DrawShape(const DrawList& list, const DrawRequest& request, const ScreenFit& fit, const Rect& clip) {
  const Surface::Texture* texture = nullptr;
  if (request.picture) {
    texture = TextureOf(request.picture, request.pictureSize * fit.scale);
    if (!texture) return;
  }
  for (Vertex vertex : std::span(list.vertices).subspan(request.firstVertex, request.vertexCount)) {
    vertex.position = fit.ToOutput(vertex.position);
    vertices_.push_back(vertex);
  }
  surface_.DrawTriangles(texture, vertices_, clip, request.additive);
}

void Compositor::DrawText(const DrawRequest& request, const ScreenFit& fit, const Rect& clip) {
  const auto* text = dynamic_cast<const ShapedText*>(request.text.get());
  const Affine& transform = request.textTransform;
  const float zoom = std::max(transform.xAxis.Length(), transform.yAxis.Length());
  if (!text || !(zoom > 0)) return;

  const float scale = fit.scale * RasterZoom(zoom);
  const auto [found, is_new] = cache_[request.text].copies.try_emplace(scale);
  Copy& copy = found->second;
  if (is_new) {
    ShapedText::Raster raster = text->Rasterise(scale);
    copy = Upload(std::move(raster.bitmap));
    copy.box = raster.box;
  }
  copy.last_frame = frame_;
  if (!copy.texture) return;

  // With its origin on a whole pixel, upright text is copied pixel for pixel.
  const Affine to_output{transform.xAxis * fit.scale, transform.yAxis * fit.scale,
                         Rounded(fit.ToOutput(transform.origin))};
  const Vec2 size = copy.box.Size();
  for (const Rect& part : text->PartsShowing(request.visibleCharacters, copy.box)) {
    const Vec2 top_right{part.max.x, part.min.y};
    const Vec2 bottom_left{part.min.x, part.max.y};
    for (const Vec2 corner : {part.min, top_right, part.max, part.min, part.max, bottom_left}) {
      const Vec2 inside = corner - copy.box.min;
      vertices_.push_back({to_output(corner), {inside.x / size.x, inside.y / size.y}, {1, 1, 1, request.textAlpha}});
    }
  }
  surface_.DrawTriangles(copy.texture.get(), vertices_, clip, request.additive);
}

const Surface::Texture* Compositor::TextureOf(const std::shared_ptr<const Picture>& picture, Vec2 shown_size) {
  Entry& entry = cache_[picture];
  if (entry.damaged) return nullptr;
  const auto halvings = [&] { return static_cast<float>(HalvingsFor(entry.full_size, shown_size)); };
  auto found = entry.copies.find(halvings());
  if (found == entry.copies.end()) {
    auto decoded = DecodePicture(picture->read ? picture->read() : std::string(), shown_size);
    if (!decoded) {
      entry.damaged = true;
      LogError("The picture " + picture->name + " is damaged");
      return nullptr;
    }
    entry.full_size = decoded->full_size;
    found = entry.copies.emplace(halvings(), Upload(std::move(decoded->bitmap))).first;
  }
  found->second.last_frame = frame_;
  return found->second.texture.get();
}

Compositor::Copy Compositor::Upload(Bitmap bitmap) {
  const std::size_t bytes = bitmap.pixels.size() * sizeof(bitmap.pixels[0]);
  return {.texture = bytes > 0 ? surface_.Upload(std::move(bitmap)) : nullptr, .bytes = bytes};
}

void Compositor::Evict() {
  std::erase_if(cache_, [](const auto& item) { return item.first.expired(); });
  std::size_t total = 0;
  for (const auto& [source, entry] : cache_) {
    for (const auto& [key, copy] : entry.copies) total += copy.bytes;
  }
  if (total <= budget_bytes_) return;

  // What is on screen stays, whatever the budget says.
  std::multimap<std::uint64_t, std::pair<Entry*, float>> oldest_first;
  for (auto& [source, entry] : cache_) {
    for (const auto& [key, copy] : entry.copies) {
      if (copy.last_frame != frame_) oldest_first.insert({copy.last_frame, {&entry, key}});
    }
  }
  for (const auto& [frame, place] : oldest_first) {
    if (total <= budget_bytes_) break;
    total -= place.first->copies.extract(place.second).mapped().bytes;
  }
}

}  // namespace platform
