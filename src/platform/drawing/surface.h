#pragma once

#include <memory>
#include <span>

#include "platform/drawing/bitmap.h"
#include "platform/painter.h"

namespace platform {

// All that a back end has to do. Positions and clips are in its own pixels.
class Surface {
 public:
  struct Texture {
    virtual ~Texture() = default;
  };

  virtual ~Surface() = default;
  // Null when the back end cannot hold it.
  virtual std::unique_ptr<Texture> Upload(Bitmap bitmap) = 0;
  // Linearly filtered and tinted by the vertices' colours. Without a texture, the colours alone.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                             bool additive) = 0;

  // Whether the output still holds the last frame when the next begins, so that only what changed need be drawn.
  virtual bool KeepsFrames() const { return false; }
  // Black all over. A frame starts with it, unless a layer is copied over the whole output.
  virtual void Clear() {}
  // A texture as large as the output, which can be drawn into and then copied whole. Null when the back end has
  // none, or would gain nothing by it.
  virtual std::unique_ptr<Texture> MakeLayer(int /*width*/, int /*height*/) { return nullptr; }
  // Until the next call, draws go into the layer, which starts out black; without one, back to the output.
  virtual void DrawInto(Texture* /*layer*/) {}
  // Over the whole output, pixel for pixel.
  virtual void CopyLayer(const Texture& /*layer*/) {}
};

}  // namespace platform
