#pragma once

#include <cstddef>
#include <map>

#include "platform/drawing/surface.h"

namespace platform {

// Where a screen lands in an output of another size or shape: as large as fits, centred, on whole pixels.
struct ScreenFit {
  ScreenFit(Vec2 screen_size, Vec2 output_size);
  Vec2 ToOutput(Vec2 screen) const { return screen * scale + offset; }
  Vec2 ToScreen(Vec2 output) const { return (output - offset) / scale; }

  float scale;
  Vec2 offset;
};

// Turns draw lists into a surface's triangles. Keeps pictures and texts as textures at the size they are shown, and
// lets go of the least recently drawn beyond a budget.
class Compositor {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = 24 << 20;

  explicit Compositor(Surface& surface, std::size_t budget_bytes = kDefaultBudgetBytes)
      : surface_(surface), budget_bytes_(budget_bytes) {}

  void Draw(const DrawList& list, Vec2 output_size);
  // For when the surface has lost its textures.
  void ForgetTextures() { cache_.clear(); }

 private:
  // A picture or a text layout. Weak, so that the cache keeps nothing alive and never takes a newcomer for it.
  using Source = std::weak_ptr<const void>;
  struct Copy {
    std::unique_ptr<Surface::Texture> texture;
    Rect box;  // of a text: what the texture covers, in the layout's units
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
  };
  struct Entry {
    Vec2 full_size;
    bool damaged = false;          // reported once, not in every frame
    std::map<float, Copy> copies;  // by a picture's halvings, or by a text's scale
  };

  void DrawShape(const DrawList& list, const DrawRequest& request, const ScreenFit& fit, const Rect& clip);
  void DrawText(const DrawRequest& request, const ScreenFit& fit, const Rect& clip);
  const Surface::Texture* TextureOf(const std::shared_ptr<const Picture>& picture, Vec2 shown_size);
  Copy Upload(Bitmap bitmap);
  void Evict();

  Surface& surface_;
  std::size_t budget_bytes_;
  std::map<Source, Entry, std::owner_less<>> cache_;
  std::uint64_t frame_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace platform
