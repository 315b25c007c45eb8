#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {
struct Picture;
struct Sound;
}  // namespace platform

namespace engine {

struct Sprite {
  std::string name;
  platform::Vec2 size;  // native, in canvas units
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  } slice;
  bool opaque = false;
  std::shared_ptr<const platform::Picture> picture;
};

struct TextAsset {
  std::string name;
  std::string text;
};

// A typeface by the family name that the text library sets it in. The faces are the system's own: a bundle that
// carried Chinese in full would weigh tens of megabytes.
struct Font {
  std::string name;
  std::string family;
};

struct Template;
using Sound = platform::Sound;

// The five kinds of asset. Null means none.
using SpritePtr = std::shared_ptr<const Sprite>;
using TextAssetPtr = std::shared_ptr<const TextAsset>;
using TemplatePtr = std::shared_ptr<const Template>;
using SoundPtr = std::shared_ptr<const Sound>;
using FontPtr = std::shared_ptr<const Font>;

}  // namespace engine
