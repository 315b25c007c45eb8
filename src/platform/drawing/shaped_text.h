#pragma once

#include <vector>

#include "platform/drawing/bitmap.h"
#include "platform/text.h"

using PangoLayout = struct _PangoLayout;

namespace platform {

// What LayOutText gives. Pango shapes and breaks the text; the lines are placed here, so that their spacing does not
// depend on which typefaces they happen to use.
class ShapedText final : public TextLayout {
 public:
  struct Raster {
    Bitmap bitmap;
    Rect box;  // what it covers, in the layout's units
  };

  explicit ShapedText(const TextStyle& style);
  ~ShapedText() override;
  ShapedText(const ShapedText&) = delete;
  ShapedText& operator=(const ShapedText&) = delete;

  Vec2 Size() const override { return size_; }
  int Lines() const override { return static_cast<int>(lines_.size()); }
  bool BreaksWords() const override { return breaks_words_; }
  bool HasMissingGlyphs() const override { return has_missing_glyphs_; }

  // At `scale` pixels to the unit. From any thread.
  Raster Rasterise(float scale) const;
  // The parts of `box` that hold the first so many characters; all of it for -1.
  std::vector<Rect> PartsShowing(int characters, const Rect& box) const;

 private:
  struct Line {
    Rect box;
    float baseline = 0;
  };

  PangoLayout* layout_ = nullptr;
  std::vector<Line> lines_;
  Vec2 size_;
  Color color_;
  float overhang_ = 0;  // how far ink may reach out of the box
  bool has_missing_glyphs_ = false;
  bool breaks_words_ = false;
};

}  // namespace platform
