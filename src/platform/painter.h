#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/text.h"

namespace platform {

// Painters decode a picture when it is first drawn and may forget it again, so it only says how to get its bytes.
struct Picture {
  std::string name;
  std::function<std::string()> read;  // PNG or JPEG; empty when unreadable
};

struct Vertex {
  Vec2 position;
  Vec2 uv;  // 0 to 1, y down
  Color color;

  bool operator==(const Vertex&) const = default;
};

// Either triangles, or one text.
struct DrawRequest {
  Rect clip;

  std::shared_ptr<const Picture> picture;  // none for plain colour
  int firstVertex = 0;
  int vertexCount = 0;  // three to a triangle
  Vec2 pictureSize;     // how large the whole picture comes out, so that a painter can keep a smaller copy
  bool additive = false;

  std::shared_ptr<const TextLayout> text;
  Affine textTransform;  // from the layout's box to the screen
  float textAlpha = 1;
  int visibleCharacters = -1;  // the first so many only; -1 for all

  bool operator==(const DrawRequest&) const = default;
};

// One frame, back to front, over black, in screen units: origin top left, y down. The screen keeps the size that it
// started with; a painter scales it to its output and keeps its shape.
struct DrawList {
  Vec2 screenSize;
  std::vector<Vertex> vertices;
  std::vector<DrawRequest> requests;

  bool operator==(const DrawList&) const = default;
};

class Painter {
 public:
  virtual ~Painter() = default;
  // False when the frame is held back and the last one stays up, as a window does while pictures are being decoded.
  virtual bool Paint(const DrawList& list) = 0;
};

}  // namespace platform
