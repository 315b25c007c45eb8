#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "platform/drawing/surface.h"

namespace platform {

// Where a screen lands in an output of another size or shape: as large as fits, centred, on whole pixels.
struct ScreenFit {
  ScreenFit(Vec2 screen_size, Vec2 output_size);
  Vec2 ToOutput(Vec2 screen) const { return screen * scale + offset; }
  Vec2 ToScreen(Vec2 output) const { return (output - offset) / scale; }

  float scale;
  Vec2 offset;
};

// Turns draw lists into a surface's triangles. Keeps pictures and texts as textures at the size they are shown, and
// lets go of the least recently drawn beyond a budget. Pictures are decoded and texts rasterised on workers, so that a
// window can go on with its frames meanwhile.
class Compositor {
 public:
  // A few screens full at the window's usual size: room for what is shown and for what comes back soon.
  static constexpr std::size_t kDefaultBudgetBytes = 20 << 20;

  explicit Compositor(Surface& surface, std::size_t budget_bytes = kDefaultBudgetBytes);
  ~Compositor();  // waits for the workers
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Starts preparing whatever the list shows, and tells whether all of it can be drawn now: a picture or a text may
  // stand in at another size while its own is made.
  bool Ready(const DrawList& list, Vec2 output_size);
  // With `wait`, first waits for every picture and text at its own size, so that the result is always the same.
  // Without, it draws what Ready promised and leaves out what has no copy yet.
  void Draw(const DrawList& list, Vec2 output_size, bool wait = true);
  // Runs on a worker whenever something has been made ready.
  void SetWakeUp(std::function<void()> wake);
  // For when the surface has lost its textures.
  void ForgetTextures();
  // For when the output no longer holds the last frame: the next is drawn whole.
  void ForgetFrame();

  // A few rectangles that are not empty.
  struct Boxes {
    static constexpr std::size_t kMost = 4;
    std::array<Rect, kMost> rects{};
    std::size_t count = 0;

    static Boxes Of(const Rect& rect) {
      Boxes boxes;
      boxes.Add(rect);
      return boxes;
    }
    void Add(const Rect& rect) {
      if (!rect.Empty() && count < kMost) rects[count++] = rect;
    }
    std::span<const Rect> All() const { return std::span(rects).first(count); }
  };

 private:
  // A picture or a text layout. Weak, so that the cache keeps nothing alive and never takes a newcomer for it.
  using Source = std::weak_ptr<const void>;
  struct Copy {
    std::unique_ptr<Surface::Texture> texture;
    Rect box;  // of a text: what the texture covers, in the layout's units
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
    std::uint64_t id = 0;  // never reused, so that a new copy drawn in an old one's place counts as a change
    bool opaque = false;   // hides whatever lies under it
    // In texture coordinates, each with a texel to spare: outside them every texel is clear.
    Boxes ink = Boxes::Of({{0, 0}, {1, 1}});
  };
  struct Entry {
    Vec2 full_size;
    bool sized = false;            // a picture's full size is known once it has been decoded
    bool damaged = false;          // reported once, not in every frame
    std::map<float, Copy> copies;  // by a picture's halvings, or by a text's scale
    std::set<float> making;        // on the workers; a picture of unknown size is made under kFirstCopy
  };
  struct Job;
  struct Made;
  class Workers;

  // The copy to draw with, and whether it is of the size wanted.
  struct Choice {
    const Copy* copy = nullptr;
    bool exact = false;
  };
  // The start of the list that has stayed the same for a few frames, drawn once into a layer and copied from it for
  // as long as it stays so. Rain over a still street then costs one copy of the street, not all of its pictures.
  struct Under {
    std::unique_ptr<Surface::Texture> layer;
    Vec2 output_size;
    std::uint64_t generation = 0;
    DrawList list;  // its requests are those in the layer
  };

  // Where a request lands on the output and with what. Two frames that place a request alike draw the same pixels.
  struct Placed {
    std::size_t first = 0;  // in its frame's vertices
    std::size_t count = 0;  // none when it is not drawn
    Rect clip;              // in output pixels, as are the vertices
    Rect box;               // all that it can touch: its triangles' bounds, on whole pixels, within the clip
    Boxes inked;            // within the box, what its ink can touch: all of the box unless its copy is clear in parts
    Rect solid;             // what it hides wholly, when it is an upright opaque rectangle; else empty
    const Surface::Texture* texture = nullptr;
    std::uint64_t copy = 0;
    bool additive = false;
  };
  // A frame laid out on the output: what the output holds after it, when the surface keeps its frames.
  struct Frame {
    Vec2 output_size;
    std::vector<Vertex> vertices;
    std::vector<Placed> placed;  // by request
  };

  // Takes in what the workers have made, chooses a copy for each request, and starts making what is missing. Whole
  // when every request has a copy of its own size.
  bool Choose(const DrawList& list, const ScreenFit& fit, bool* drawable);
  Choice ChoosePicture(const DrawRequest& request, const ScreenFit& fit);
  Choice ChooseText(const DrawRequest& request, const ScreenFit& fit);
  Choice Nearest(Entry& entry, float key);
  void TakeMade();
  void Place(const DrawList& list, const ScreenFit& fit, Vec2 output_size);
  void PlaceShape(const DrawList& list, const DrawRequest& request, const ScreenFit& fit);
  void PlaceText(const DrawRequest& request, const Copy& copy, const ScreenFit& fit);
  // The parts of the output that differ from the frame that it holds, or nothing when all of it is to be drawn.
  // `layered` requests at the start would be copied from the layer.
  std::optional<std::vector<Rect>> Changes(std::size_t layered) const;
  // How many requests at the list's start the layer holds as they are now.
  std::size_t Layered(const DrawList& list, Vec2 output_size) const;
  // Whether its ink can reach into the region.
  static bool Touches(const Placed& placed, const Rect& region);
  // The last request that hides all of the region.
  std::optional<std::size_t> Cover(const Rect& region) const;
  // How long the list's start has stayed the same.
  std::size_t TrackSteadyStart(const DrawList& list);
  // Starts the output with the layer of the list's steady start, or else with black. Says how many requests the
  // layer holds.
  std::size_t BeginFrame(const DrawList& list, std::size_t steady, Vec2 output_size);
  // Again, over the frame that the output holds.
  void DrawRegion(const Rect& region);
  // Only what lies within `region`, when there is one.
  void DrawRequests(std::size_t from, std::size_t to, const Rect* region = nullptr);
  Copy Upload(Bitmap bitmap);
  void Evict();

  Surface& surface_;
  std::size_t budget_bytes_;
  std::map<Source, Entry, std::owner_less<>> cache_;
  std::uint64_t frame_ = 0;
  std::vector<Choice> chosen_;    // by request
  std::uint64_t generation_ = 0;  // changes whenever a copy that a request could be drawn with comes or goes
  std::uint64_t copies_made_ = 0;
  Frame placing_;
  Frame shown_;  // what the output holds, when it keeps its frames; no size when it holds none
  DrawList previous_;
  std::size_t steady_length_ = 0;  // of the start that the last frames had in common
  int steady_frames_ = 0;
  Under under_;
  std::unique_ptr<Workers> workers_;
};

}  // namespace platform
