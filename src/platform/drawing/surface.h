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
};

}  // namespace platform
