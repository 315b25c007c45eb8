#pragma once

#include "platform/drawing/compositor.h"

namespace platform {

// Paints into memory, the way the window would. It needs no display, and does nothing between calls of Paint.
class OffscreenPainter final : public Painter, private Surface {
 public:
  OffscreenPainter(int width, int height) : output_(width, height) {}

  bool Paint(const DrawList& list) override;
  const Bitmap& Output() const { return output_; }

 private:
  std::unique_ptr<Texture> Upload(Bitmap bitmap) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                     bool additive) override;
  bool KeepsFrames() const override { return true; }
  void Clear() override;
  std::unique_ptr<Texture> MakeLayer(int width, int height) override;
  void DrawInto(Texture* layer) override;
  void CopyLayer(const Texture& layer) override;

  Bitmap output_;
  Bitmap* target_ = &output_;
  Compositor compositor_{*this};
};

}  // namespace platform
