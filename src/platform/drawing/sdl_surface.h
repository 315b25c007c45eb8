#pragma once

#include "platform/drawing/surface.h"

struct SDL_Renderer;

namespace platform {

class SdlSurface final : public Surface {
 public:
  explicit SdlSurface(SDL_Renderer* renderer);

  std::unique_ptr<Texture> Upload(Bitmap bitmap) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                     bool additive) override;
  void Clear() override;
  std::unique_ptr<Texture> MakeLayer(int width, int height) override;
  void DrawInto(Texture* layer) override;
  void CopyLayer(const Texture& layer) override;

 private:
  SDL_Renderer* renderer_;
  bool premultiplied_;  // SDL's software renderer, the last resort, cannot blend that way
};

}  // namespace platform
