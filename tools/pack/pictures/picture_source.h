#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pack {

class PictureLibrary;

// In the file's own units, y down.
struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

struct SpriteSource {
  std::string name;
  int line = 0;
  std::string svg;  // Self-contained, and free of anything that the sprite does not draw: fit to be a cache key.
  float scale = 2;
  bool crop = false;
  std::array<float, 4> slice{};  // Left, top, right, bottom.
  bool placeOnly = false;
  float pageWidth = 0, pageHeight = 0;
};

struct PictureProblem {
  int line = 0;
  std::string reason;
};

struct PictureFile {
  std::vector<SpriteSource> sprites;
  std::vector<PictureProblem> problems;
};

// The shared parts that pictures are drawn with; docs/art.md has the conventions. Safe to use from several threads.
class Kit {
 public:
  explicit Kit(const std::vector<std::filesystem::path>& files);

  // One of the kit's own files gives no sprites, only its problems.
  PictureFile Read(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<const PictureLibrary> library_;
};

// Every content/*/kit/*.svg, in a fixed order.
std::vector<std::filesystem::path> FindKitFiles(const std::filesystem::path& content);

struct Raster {
  std::string bytes;  // JPEG when opaque, else PNG; empty for a place.
  Box place;
  std::string error;
};

Raster Rasterise(const SpriteSource& source);

}  // namespace pack
