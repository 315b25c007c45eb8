// casebook-art: draws picture sources on one contact sheet, as the packer would cut them.
#include <cairo.h>

#include <algorithm>
#include <iostream>

#include "../pack/pictures/ink.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGap = 8;
constexpr double kLabelHeight = 18;
// A tile takes at least this width at whatever zoom, which leaves the label under a tiny picture
// some room.
constexpr double kNarrowestTile = 96;
constexpr double kSheetWidth = 1680;
constexpr double kSceneWidth = 1136;

struct Options {
  std::vector<fs::path> files;
  bool places = false;
  bool faces = false;
  double zoom = 1;
};

// A page, and the cut-outs and places that lie on it.
struct Tile {
  // Kept so that a layer that fails to draw can be reported against its source.
  fs::path file;
  // Never empty. The first layer's page size sets the tile's room on the sheet, and its name is
  // the tile's label.
  std::vector<pack::SpriteSource> layers;
  double x = 0, y = 0;
};

// Climbs from the picture, then from the working folder, to the nearest folder that holds
// content/common. For /a/b/x.svg it tries /a/b/x.svg, /a/b and /a, and stops at the root, which
// has no relative path.
fs::path FindContent(const fs::path& picture) {
  for (const fs::path& start : {fs::absolute(picture), fs::current_path()}) {
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
      if (fs::exists(folder / "content" / "common")) return folder / "content";
    }
  }
  return "content";
}

class ContactSheet {
 public:
  explicit ContactSheet(const Options& options) : options_(options) {}

  void Add(const fs::path& file, const pack::PictureFile& picture) {
    for (const pack::PictureProblem& problem : picture.problems) Complain(file, problem.line, problem.reason);
    const std::string stem = file.stem().string();
    // A picture whose last sprite is its own name plus "_blink" is taken for a person: anna.svg
    // ending in anna_blink, for example.
    const bool is_person = !picture.sprites.empty() && picture.sprites.back().name == stem + "_blink";
    for (const pack::SpriteSource& sprite : picture.sprites) {
      if (is_person && sprite.name != stem && !options_.faces) break;
      if (is_person && sprite.crop) {
        // Each face gets a tile of its own with the whole page beneath it. The page here is a
        // copy, so giving it the face's name changes just this tile's label.
        tiles_.push_back({file, {picture.sprites.front(), sprite}});
        tiles_.back().layers.front().name = sprite.name;
      } else if (sprite.crop && !tiles_.empty()) {
        // Other cut-outs join the tile added last, so a page has to come before the cut-outs that
        // lie on it.
        tiles_.back().layers.push_back(sprite);
      } else {
        tiles_.push_back({file, {sprite}});
      }
    }
  }

  // Arrange has to run before anything is drawn: it gives both the sheet's size and every tile's
  // position. The result is false after any complaint, including those made earlier by Add.
  bool Write(const fs::path& png) {
    const auto [width, height] = Arrange();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width), int(height));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.17, 0.24, 0.27);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, 13);
    for (const Tile& tile : tiles_) {
      for (const pack::SpriteSource& layer : tile.layers) DrawLayer(cairo, tile, layer);
      Label(cairo, tile.layers[0].name, tile.x + 2, tile.y + tile.layers[0].pageHeight * options_.zoom + 14);
    }
    if (cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) Complain(png, 0, "not written");
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return sound_;
  }

 private:
  void Complain(const fs::path& file, int line, const std::string& reason) {
    std::cerr << file.string() << ':' << line << ": " << reason << '\n';
    sound_ = false;
  }

  std::pair<double, double> Arrange() {
    const auto is_scene = [](const Tile& tile) { return tile.layers[0].pageWidth >= kSceneWidth; };
    // With three or more scenes a row is 2 * (1136 + 8) = 2288 wide. At zoom 1 the second scene
    // ends at 2280 and fits, and the third would start at 2288 and wraps.
    const double limit = std::ranges::count_if(tiles_, is_scene) > 2 ? 2 * (kSceneWidth + kGap) : kSheetWidth;
    // Starting the far edges at 1 keeps the image at least one pixel each way when there are no
    // tiles.
    double x = 0, y = 0, right = 1, bottom = 1;
    for (Tile& tile : tiles_) {
      const double width = std::max(tile.layers[0].pageWidth * options_.zoom, kNarrowestTile);
      // A tile wider than the limit stays where it is if it already starts a row; wrapping it
      // would only leave an empty row.
      if (x > 0 && x + width > limit) x = 0, y = bottom;
      tile.x = int(x), tile.y = int(y);
      right = std::max(right, x + width);
      bottom = std::max(bottom, y + tile.layers[0].pageHeight * options_.zoom + kLabelHeight);
      x += width + kGap;
    }
    return {right, bottom};
  }

  // The layer is taken by value because the zoom is written into it before drawing.
  void DrawLayer(cairo_t* cairo, const Tile& tile, pack::SpriteSource layer) {
    layer.scale = float(options_.zoom);
    pack::Ink ink = pack::DrawInk(layer);
    if (!ink.error.empty()) return Complain(tile.file, layer.line, layer.name + ": " + ink.error);
    const double x = tile.x + ink.place.x * options_.zoom, y = tile.y + ink.place.y * options_.zoom;
    if (!layer.placeOnly) {
      // Cairo paints straight from the ink's own pixels without copying them, so the ink must
      // outlive the paint.
      cairo_surface_t* image =
          cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ink.pixels.data()), CAIRO_FORMAT_ARGB32,
                                              ink.width, ink.height, ink.width * 4);
      cairo_set_source_surface(cairo, image, x, y);
      cairo_paint(cairo);
      cairo_surface_destroy(image);
    }
    // A layer that is only a place has drawn nothing so far, so it shows up only with --places.
    if (!options_.places || !layer.crop) return;
    Label(cairo, layer.name, x + 3, y + 14);
    // The outline has no colour of its own: it uses the one that Label has just set.
    cairo_rectangle(cairo, x, y, ink.place.width * options_.zoom, ink.place.height * options_.zoom);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
  }

  static void Label(cairo_t* cairo, const std::string& text, double x, double y) {
    cairo_set_source_rgb(cairo, 0.8, 1, 0.9);
    cairo_move_to(cairo, x, y);
    cairo_show_text(cairo, text.c_str());
  }

  // Held by reference, so the options must outlive the sheet.
  const Options& options_;
  std::vector<Tile> tiles_;
  bool sound_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--places") {
      options.places = true;
    } else if (argument == "--faces") {
      options.faces = true;
    } else if (argument == "--zoom" && i + 1 < argc) {
      // Text that is no number becomes 0, which the check below turns down. A --zoom without a
      // value is taken for a file name.
      options.zoom = std::atof(argv[++i]);
    } else {
      options.files.emplace_back(argument);
    }
  }
  // Insisting on .png keeps a forgotten output name from turning the last source into the file to
  // overwrite.
  if (options.files.size() < 2 || options.files.back().extension() != ".png" || options.zoom <= 0) {
    std::cerr << "usage: casebook-art [--places] [--faces] [--zoom FACTOR] FILE.svg... OUT.png\n";
    return 2;
  }
  const fs::path png = options.files.back();
  options.files.pop_back();

  const std::vector<fs::path> kit_files = pack::FindKitFiles(FindContent(options.files.front()));
  const pack::Kit kit(kit_files);
  ContactSheet sheet(options);
  // The kit's files come first on the sheet, and a problem in one of them fails the run too.
  for (const fs::path& file : kit_files) sheet.Add(file, kit.Read(file));
  for (const fs::path& file : options.files) sheet.Add(file, kit.Read(file));
  return sheet.Write(png) ? 0 : 1;
}
