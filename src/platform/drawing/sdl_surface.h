#pragma once

#include "platform/drawing/surface.h"

struct SDL_Renderer;

namespace platform {

class SdlSurface final : public Surface {
 public:
  explicit SdlSurface(SDL_Renderer* renderer);

  // Before each frame, with the output's size.
  void BeginFrame(int width, int height);
  // Puts the frame on the screen.
  void Present();
  // For when the renderer has lost its textures.
  void ForgetCanvas();

  std::unique_ptr<Texture> Upload(Bitmap bitmap) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                     bool additive) override;
  bool KeepsFrames() const override { return buffer_kept_ || canvas_; }
  void Clear() override;
  std::unique_ptr<Texture> MakeLayer(int width, int height) override;
  void DrawInto(Texture* layer) override;
  void CopyLayer(const Texture& layer) override;

 private:
  SDL_Renderer* renderer_;
  bool premultiplied_;  // SDL's software renderer, the last resort, cannot blend that way
  // A rasteriser on the processor pays for each pixel of a copy as for a picture's, so it draws straight onto the
  // screen. Where the screen's buffer outlives a present, as it does for such a rasteriser on X11, a frame can be drawn
  // over the last. A graphics card draws into a canvas that keeps the frame, and copies it over at next to no cost.
  bool software_;
  bool buffer_kept_;
  std::unique_ptr<Texture> canvas_;  // none before the first frame, or when the renderer cannot draw into a texture
  int canvas_width_ = 0;
  int canvas_height_ = 0;
};

}  // namespace platform
