#include "platform/drawing/compositor.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/drawing/shaped_text.h"
#include "platform/log.h"

namespace platform {
namespace {

// The key of a picture's first copy, whose halvings are known only once its size has been read.
constexpr float kFirstCopy = -1;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// A text that grows or shrinks is stretched between a few sizes instead of being rasterised in every frame.
float RasterZoom(float zoom) {
  constexpr float kSmallest = 0.5F;
  constexpr float kLargest = 4;
  if (zoom > 0.7F && zoom < 1.15F) return 1;
  return std::clamp(std::exp2(std::round(2 * std::log2(zoom)) / 2), kSmallest, kLargest);
}

// Pictures pass through buffers of megabytes. Once a few of those are freed, glibc would raise its threshold for
// mapping them and keep them in its heap instead, where the gaps that they leave are never given back; so the threshold
// is fixed.
void MapLargeBuffers() {
  constexpr int kLargeBytes = 256 << 10;
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, kLargeBytes) == 1;
  (void)fixed;
}

// How many requests at the start of two lists are the same, triangles and all.
std::size_t SameStart(const DrawList& a, const DrawList& b) {
  if (a.screenSize != b.screenSize) return 0;
  const std::size_t most = std::min(a.requests.size(), b.requests.size());
  std::size_t same = 0;
  for (; same < most && a.requests[same] == b.requests[same]; ++same) {
    const DrawRequest& request = a.requests[same];
    const auto triangles = [&](const DrawList& list) {
      return std::span(list.vertices).subspan(request.firstVertex, request.vertexCount);
    };
    if (!std::ranges::equal(triangles(a), triangles(b))) break;
  }
  return same;
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Joined(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// The whole pixels that triangles can touch, with one to spare for a rasteriser that rounds the other way.
Rect WholePixels(const Rect& bounds) {
  return {{std::floor(bounds.min.x) - 1, std::floor(bounds.min.y) - 1},
          {std::ceil(bounds.max.x) + 1, std::ceil(bounds.max.y) + 1}};
}

Rect PixelBounds(std::span<const Vertex> vertices) {
  Rect bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) bounds = Joined(bounds, {vertex.position, vertex.position});
  return WholePixels(bounds);
}

// The pixels that triangles can change, by each box of their texture outside which it is clear: a ring of marks
// around a telephone changes its marks, not the telephone's whole square.
Compositor::Boxes InkBounds(std::span<const Vertex> vertices, const Compositor::Boxes& ink) {
  const Rect whole{{0, 0}, {1, 1}};
  constexpr std::size_t kCorners = 3;
  const auto inside = [&](const Vertex& vertex) { return whole.Contains(vertex.uv); };
  if ((ink.count == 1 && ink.rects[0] == whole) || vertices.size() % kCorners != 0 ||
      !std::ranges::all_of(vertices, inside)) {
    return Compositor::Boxes::Of(PixelBounds(vertices));
  }
  std::array<std::optional<Rect>, Compositor::Boxes::kMost> bounds;
  for (std::size_t i = 0; i < vertices.size(); i += kCorners) {
    const Vertex& a = vertices[i];
    const Vertex& b = vertices[i + 1];
    const Vertex& c = vertices[i + 2];
    const Vec2 along_b = b.uv - a.uv;
    const Vec2 along_c = c.uv - a.uv;
    const float turn = (along_b.x * along_c.y) - (along_b.y * along_c.x);
    if (std::abs(turn) < 1e-9F) return Compositor::Boxes::Of(PixelBounds(vertices));
    // Where a texture coordinate lands, by the triangle's own mapping.
    const auto place = [&](Vec2 uv) {
      const Vec2 offset = uv - a.uv;
      const float to_b = ((offset.x * along_c.y) - (offset.y * along_c.x)) / turn;
      const float to_c = ((along_b.x * offset.y) - (along_b.y * offset.x)) / turn;
      return a.position + ((b.position - a.position) * to_b) + ((c.position - a.position) * to_c);
    };
    const Rect span{Joined({a.uv, a.uv}, Joined({b.uv, b.uv}, {c.uv, c.uv}))};
    const Rect triangle{Joined({a.position, a.position}, Joined({b.position, b.position}, {c.position, c.position}))};
    for (std::size_t box = 0; box < ink.count; ++box) {
      const Rect covered = span.Intersection(ink.rects[box]);
      if (covered.Empty()) continue;
      Rect landed{place(covered.min), place(covered.min)};
      for (const Vec2 corner : {Vec2{covered.max.x, covered.min.y}, covered.max, Vec2{covered.min.x, covered.max.y}}) {
        landed = Joined(landed, {place(corner), place(corner)});
      }
      landed = landed.Intersection(triangle);
      if (landed.Empty()) continue;
      bounds[box] = bounds[box] ? Joined(*bounds[box], landed) : landed;
    }
  }
  Compositor::Boxes inked;
  for (const auto& box : bounds) {
    if (box) inked.Add(WholePixels(*box));
  }
  return inked;
}

// Whole texels of a bitmap, from `min` up to but not including `max`.
struct Texels {
  int min_x, min_y, max_x, max_y;
  int Area() const { return (max_x - min_x) * (max_y - min_y); }
};

// The smallest that holds every texel of `within` that is not clear; none when all are.
std::optional<Texels> Tightened(const Bitmap& bitmap, const Texels& within) {
  Texels found{within.max_x, within.max_y, within.min_x - 1, within.min_y - 1};
  for (int y = within.min_y; y < within.max_y; ++y) {
    for (int x = within.min_x; x < within.max_x; ++x) {
      if (bitmap.At(x, y) == 0) continue;
      found = {std::min(found.min_x, x), std::min(found.min_y, y), std::max(found.max_x, x + 1),
               std::max(found.max_y, y + 1)};
    }
  }
  if (found.max_x <= found.min_x) return std::nullopt;
  return found;
}

// Where to cut a box of ink in two: the middle of the widest run of clear columns, or of clear rows, within it.
std::optional<std::pair<Texels, Texels>> Cut(const Bitmap& bitmap, const Texels& ink) {
  std::vector<bool> columns(ink.max_x - ink.min_x), rows(ink.max_y - ink.min_y);
  for (int y = ink.min_y; y < ink.max_y; ++y) {
    for (int x = ink.min_x; x < ink.max_x; ++x) {
      if (bitmap.At(x, y) == 0) continue;
      columns[x - ink.min_x] = true;
      rows[y - ink.min_y] = true;
    }
  }
  // The widest run of clear lines, as its start and its length.
  const auto widest = [](const std::vector<bool>& inked) {
    std::pair<int, int> best{0, 0};
    for (int start = 0, i = 0; i <= static_cast<int>(inked.size()); ++i) {
      if (i < static_cast<int>(inked.size()) && !inked[i]) continue;
      if (i - start > best.second) best = {start, i - start};
      start = i + 1;
    }
    return best;
  };
  const auto [column, column_gap] = widest(columns);
  const auto [row, row_gap] = widest(rows);
  if (column_gap == 0 && row_gap == 0) return std::nullopt;
  if (column_gap * (ink.max_y - ink.min_y) >= row_gap * (ink.max_x - ink.min_x)) {
    const int at = ink.min_x + column + (column_gap / 2);
    return std::pair{Texels{ink.min_x, ink.min_y, at, ink.max_y}, Texels{at, ink.min_y, ink.max_x, ink.max_y}};
  }
  const int at = ink.min_y + row + (row_gap / 2);
  return std::pair{Texels{ink.min_x, ink.min_y, ink.max_x, at}, Texels{ink.min_x, at, ink.max_x, ink.max_y}};
}

// Up to `most` boxes that hold all of the ink within `ink`, cut apart where that leaves out a good share of clear.
void AddInk(const Bitmap& bitmap, const Texels& ink, std::size_t most, std::vector<Texels>& boxes) {
  if (most > 1) {
    if (const auto halves = Cut(bitmap, ink)) {
      const auto first = Tightened(bitmap, halves->first);
      const auto second = Tightened(bitmap, halves->second);
      // Each box costs a pass over the list where it changes: a cut must leave out a quarter of the box at least.
      constexpr int kWorthCutting = 4;
      if (first && second && (first->Area() + second->Area()) * kWorthCutting <= ink.Area() * (kWorthCutting - 1)) {
        AddInk(bitmap, *first, most / 2, boxes);
        AddInk(bitmap, *second, most - (most / 2), boxes);
        return;
      }
    }
  }
  boxes.push_back(ink);
}

// What of a bitmap is not clear, as a few boxes in texture coordinates, each with a texel to spare for a filter that
// blends neighbours.
Compositor::Boxes Ink(const Bitmap& bitmap) {
  Compositor::Boxes ink;
  const auto all = Tightened(bitmap, {0, 0, bitmap.width, bitmap.height});
  if (!all) return ink;
  std::vector<Texels> boxes;
  AddInk(bitmap, *all, Compositor::Boxes::kMost, boxes);
  const auto width = static_cast<float>(bitmap.width);
  const auto height = static_cast<float>(bitmap.height);
  for (const Texels& box : boxes) {
    ink.Add(Rect{{static_cast<float>(box.min_x - 1) / width, static_cast<float>(box.min_y - 1) / height},
                 {static_cast<float>(box.max_x + 1) / width, static_cast<float>(box.max_y + 1) / height}}
                .Intersection({{0, 0}, {1, 1}}));
  }
  return ink;
}

bool Within(const Rect& inner, const Rect& outer) { return !inner.Empty() && inner.Intersection(outer) == inner; }

// The rectangle that two triangles fill with opaque colours, when they are upright and meet along a diagonal.
Rect SolidRectangle(std::span<const Vertex> vertices) {
  constexpr std::size_t kTwoTriangles = 6;
  if (vertices.size() != kTwoTriangles) return {};
  Rect bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) {
    if (vertex.color.a < 1) return {};
    bounds = Joined(bounds, {vertex.position, vertex.position});
  }
  if (bounds.Empty()) return {};
  unsigned corners[2] = {};  // of each triangle, as bits: top left, top right, bottom left, bottom right
  for (std::size_t i = 0; i < kTwoTriangles; ++i) {
    const Vec2 at = vertices[i].position;
    const bool right = at.x == bounds.max.x;
    const bool bottom = at.y == bounds.max.y;
    if ((!right && at.x != bounds.min.x) || (!bottom && at.y != bounds.min.y)) return {};
    corners[i / 3] |= 1U << ((right ? 1 : 0) | (bottom ? 2 : 0));
  }
  const unsigned shared = corners[0] & corners[1];
  const bool halves = std::popcount(corners[0]) == 3 && std::popcount(corners[1]) == 3;
  return halves && (shared == 0b1001 || shared == 0b0110) ? bounds : Rect{};
}

// A few pictures at once make a room's opening short without crowding a small machine, or its memory.
int WorkerCount() {
  constexpr unsigned kMost = 2;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMost));
}

}  // namespace

// A picture decoded at one size, or a text rasterised at one scale.
struct Compositor::Made {
  Source source;
  std::string name;              // for the report of a damaged picture
  float key = 0;                 // as asked for
  float copy_key = 0;            // as made: differs for a picture's first copy
  std::optional<Bitmap> bitmap;  // none when the picture is damaged
  Rect box;
  Vec2 full_size;
};

struct Compositor::Job {
  Source source;
  float key;
  std::function<Made()> make;
};

class Compositor::Workers {
 public:
  Workers() {
    for (int i = WorkerCount(); i > 0; --i) threads_.emplace_back([this] { Work(); });
  }
  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    more_work_.notify_all();
    threads_.clear();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Start(Job job) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
      ++unfinished_;
    }
    more_work_.notify_one();
  }

  std::vector<Made> TakeMade() {
    const std::lock_guard lock(mutex_);
    return std::exchange(made_, {});
  }

  // Until more has been made, or at once if nothing is being made.
  void AwaitMore() {
    std::unique_lock lock(mutex_);
    more_made_.wait(lock, [&] { return !made_.empty() || unfinished_ == 0; });
  }

  void SetWakeUp(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
  }

 private:
  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        more_work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      Made made;
      try {
        made = job.make();
      } catch (const std::exception&) {
        made.bitmap.reset();  // out of memory, most likely: the same to the player as a damaged picture
      }
      made.source = std::move(job.source);
      made.key = job.key;
      std::function<void()> wake;
      {
        const std::lock_guard lock(mutex_);
        made_.push_back(std::move(made));
        --unfinished_;
        wake = wake_;
      }
      more_made_.notify_all();
      if (wake) wake();
    }
  }

  std::mutex mutex_;
  std::condition_variable more_work_, more_made_;
  std::deque<Job> queue_;
  std::vector<Made> made_;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::function<void()> wake_;
  std::vector<std::jthread> threads_;
};

ScreenFit::ScreenFit(Vec2 screen_size, Vec2 output_size)
    : scale(std::min(output_size.x / screen_size.x, output_size.y / screen_size.y)),
      offset(Rounded((output_size - screen_size * scale) / 2)) {}

Compositor::Compositor(Surface& surface, std::size_t budget_bytes)
    : surface_(surface), budget_bytes_(budget_bytes), workers_(std::make_unique<Workers>()) {
  MapLargeBuffers();
}

Compositor::~Compositor() = default;

void Compositor::SetWakeUp(std::function<void()> wake) { workers_->SetWakeUp(std::move(wake)); }

bool Compositor::Ready(const DrawList& list, Vec2 output_size) {
  bool drawable = true;
  Choose(list, ScreenFit(list.screenSize, output_size), &drawable);
  // A frame held back may take in many new copies; older ones make room for them at once.
  Evict();
  return drawable;
}

void Compositor::Draw(const DrawList& list, Vec2 output_size, bool wait) {
  ++frame_;
  const ScreenFit fit(list.screenSize, output_size);
  bool drawable = true;
  while (!Choose(list, fit, &drawable) && wait) workers_->AwaitMore();
  Place(list, fit, output_size);
  const std::size_t steady = TrackSteadyStart(list);
  if (const auto changes = Changes(Layered(list, output_size))) {
    for (const Rect& region : *changes) DrawRegion(region);
  } else {
    DrawRequests(BeginFrame(list, steady, output_size), list.requests.size());
  }
  std::swap(shown_, placing_);
  Evict();
}

void Compositor::ForgetTextures() {
  cache_.clear();
  under_ = {};
  ForgetFrame();
  ++generation_;
}

void Compositor::ForgetFrame() { shown_ = {}; }

bool Compositor::Touches(const Placed& placed, const Rect& region) {
  return std::ranges::any_of(placed.inked.All(), [&](const Rect& box) { return box.Overlaps(region); });
}

std::optional<std::size_t> Compositor::Cover(const Rect& region) const {
  for (std::size_t i = placing_.placed.size(); i > 0; --i) {
    const Placed& placed = placing_.placed[i - 1];
    if (Within(region, placed.solid) && Within(region, placed.clip)) return i - 1;
  }
  return std::nullopt;
}

void Compositor::DrawRegion(const Rect& region) {
  // What lies under the last request that hides all of the region need not be drawn: a room's backdrop, most often.
  if (const auto cover = Cover(region)) return DrawRequests(*cover, placing_.placed.size(), &region);
  // Else black first, as under a whole frame.
  const Vec2 top_right{region.max.x, region.min.y};
  const Vec2 bottom_left{region.min.x, region.max.y};
  std::array<Vertex, 6> black;
  std::ranges::transform(std::array{region.min, top_right, region.max, region.min, region.max, bottom_left},
                         black.begin(), [](Vec2 corner) {
                           return Vertex{corner, {}, Color::Black()};
                         });
  surface_.DrawTriangles(nullptr, black, region, false);
  DrawRequests(0, placing_.placed.size(), &region);
}

void Compositor::Place(const DrawList& list, const ScreenFit& fit, Vec2 output_size) {
  placing_.output_size = output_size;
  placing_.vertices.clear();
  placing_.placed.assign(list.requests.size(), {});
  for (std::size_t i = 0; i < list.requests.size(); ++i) {
    const DrawRequest& request = list.requests[i];
    const Copy* copy = chosen_[i].copy;
    const Rect shown = request.clip.Intersection({{}, list.screenSize});
    const Rect clip{Rounded(fit.ToOutput(shown.min)), Rounded(fit.ToOutput(shown.max))};
    if (clip.Empty()) continue;
    Placed& placed = placing_.placed[i];
    placed.first = placing_.vertices.size();
    if (request.text) {
      if (copy && copy->texture) PlaceText(request, *copy, fit);
    } else if (!request.picture || (copy && copy->texture)) {
      PlaceShape(list, request, fit);
    }
    placed.count = placing_.vertices.size() - placed.first;
    if (placed.count == 0) continue;
    placed.clip = clip;
    placed.texture = copy ? copy->texture.get() : nullptr;
    placed.copy = copy ? copy->id : 0;
    placed.additive = request.additive;
    const auto vertices = std::span(placing_.vertices).subspan(placed.first, placed.count);
    const Boxes inked = copy ? InkBounds(vertices, copy->ink) : Boxes::Of(PixelBounds(vertices));
    for (const Rect& box : inked.All()) {
      const Rect within = box.Intersection(clip);
      if (within.Empty()) continue;
      placed.box = placed.inked.count == 0 ? within : Joined(placed.box, within);
      placed.inked.Add(within);
    }
    if (!request.text && !request.additive && (!copy || copy->opaque)) placed.solid = SolidRectangle(vertices);
  }
}

void Compositor::PlaceShape(const DrawList& list, const DrawRequest& request, const ScreenFit& fit) {
  for (Vertex vertex : std::span(list.vertices).subspan(request.firstVertex, request.vertexCount)) {
    vertex.position = fit.ToOutput(vertex.position);
    placing_.vertices.push_back(vertex);
  }
}

void Compositor::PlaceText(const DrawRequest& request, const Copy& copy, const ScreenFit& fit) {
  const auto& text = static_cast<const ShapedText&>(*request.text);
  const Affine& transform = request.textTransform;
  // With its origin on a whole pixel, upright text is copied pixel for pixel.
  const Affine to_output{transform.xAxis * fit.scale, transform.yAxis * fit.scale,
                         Rounded(fit.ToOutput(transform.origin))};
  const Vec2 size = copy.box.Size();
  for (const Rect& part : text.PartsShowing(request.visibleCharacters, copy.box)) {
    const Vec2 top_right{part.max.x, part.min.y};
    const Vec2 bottom_left{part.min.x, part.max.y};
    for (const Vec2 corner : {part.min, top_right, part.max, part.min, part.max, bottom_left}) {
      const Vec2 inside = corner - copy.box.min;
      placing_.vertices.push_back(
          {to_output(corner), {inside.x / size.x, inside.y / size.y}, {1, 1, 1, request.textAlpha}});
    }
  }
}

std::optional<std::vector<Rect>> Compositor::Changes(std::size_t layered) const {
  // Each piece costs a pass over the list, and a draw of everything that touches it.
  constexpr std::size_t kMostRegions = 8;
  // Two boxes are drawn as one when that adds no more than this many pixels.
  constexpr float kJoiningPixels = 64 * 64;
  if (!surface_.KeepsFrames() || shown_.output_size != placing_.output_size) return std::nullopt;

  const std::vector<Placed>& before = shown_.placed;
  const std::vector<Placed>& now = placing_.placed;
  const auto same = [&](std::size_t was, std::size_t is) {
    const Placed& a = before[was];
    const Placed& b = now[is];
    return a.count == b.count && a.clip == b.clip && a.box == b.box && a.copy == b.copy && a.additive == b.additive &&
           std::ranges::equal(std::span(shown_.vertices).subspan(a.first, a.count),
                              std::span(placing_.vertices).subspan(b.first, b.count));
  };
  std::vector<Rect> changed;
  const auto add = [&](const Placed& placed) {
    for (const Rect& box : placed.inked.All()) changed.push_back(box);
  };
  // A request that comes or goes shifts the rest, so each is matched with the next one like it within the shift. Any
  // matching in order will do: where no request that came, went or changed lands, the same requests draw alike.
  // How many places on the first like `matches` says, within `most`; none when it is not found.
  const auto found_after = [](std::size_t most, const auto& matches) {
    for (std::size_t skip = 1; skip <= most; ++skip) {
      if (matches(skip)) return skip;
    }
    return std::size_t{0};
  };
  for (std::size_t was = 0, is = 0; was < before.size() || is < now.size();) {
    if (was < before.size() && is < now.size() && same(was, is)) {
      ++was;
      ++is;
      continue;
    }
    const std::size_t left_before = before.size() - was;
    const std::size_t left_now = now.size() - is;
    if (was < before.size() && left_now > left_before) {
      if (std::size_t came =
              found_after(left_now - left_before, [&](std::size_t skip) { return same(was, is + skip); })) {
        for (; came > 0; --came) add(now[is++]);
        continue;
      }
    }
    if (is < now.size() && left_before > left_now) {
      if (std::size_t went =
              found_after(left_before - left_now, [&](std::size_t skip) { return same(was + skip, is); })) {
        for (; went > 0; --went) add(before[was++]);
        continue;
      }
    }
    if (was < before.size()) add(before[was++]);
    if (is < now.size()) add(now[is++]);
  }

  std::vector<Rect> regions;
  for (Rect box : changed) {
    for (auto joined = regions.begin(); joined != regions.end();) {
      const Rect both = Joined(box, *joined);
      if (Area(both) > Area(box) + Area(*joined) + kJoiningPixels) {
        ++joined;
        continue;
      }
      box = both;
      regions.erase(joined);
      joined = regions.begin();  // the larger box may now reach others
    }
    regions.push_back(box);
  }
  // Too many pieces: the two that join with the fewest pixels more become one, until few enough are left.
  while (regions.size() > kMostRegions) {
    std::pair<std::size_t, std::size_t> closest{0, 1};
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) {
        const float more = Area(Joined(regions[i], regions[j])) - Area(regions[i]) - Area(regions[j]);
        if (more < least) {
          least = more;
          closest = {i, j};
        }
      }
    }
    regions[closest.first] = Joined(regions[closest.first], regions[closest.second]);
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(closest.second));
  }
  // A processor pays for every pixel drawn, so the pieces are drawn only when they come to clearly fewer pixels than
  // the whole frame, which starts with one copy of its layer where it has one: a copy costs less than a picture, and
  // the layer grows only while whole frames are drawn. A fade, a pan or rain is drawn whole.
  float whole = layered > 0 ? Area({{}, placing_.output_size}) : 0;
  for (std::size_t i = layered; i < now.size(); ++i) whole += Area(now[i].box);
  float pieces = 0;
  for (const Rect& region : regions) {
    const auto cover = Cover(region);
    if (!cover) pieces += Area(region);
    for (std::size_t i = cover.value_or(0); i < now.size(); ++i) {
      if (Touches(now[i], region)) pieces += Area(now[i].box.Intersection(region));
    }
  }
  constexpr float kClearlyFewer = 0.5F;
  if (pieces >= kClearlyFewer * whole) return std::nullopt;
  return regions;
}

std::size_t Compositor::Layered(const DrawList& list, Vec2 output_size) const {
  const std::size_t held = under_.list.requests.size();
  const bool usable = under_.layer && under_.output_size == output_size && under_.generation == generation_;
  return usable && SameStart(under_.list, list) >= held ? held : 0;
}

std::size_t Compositor::TrackSteadyStart(const DrawList& list) {
  const std::size_t steady = SameStart(previous_, list);
  steady_frames_ = steady == steady_length_ ? steady_frames_ + 1 : 0;
  steady_length_ = steady;
  previous_ = list;
  return steady;
}

std::size_t Compositor::BeginFrame(const DrawList& list, std::size_t steady, Vec2 output_size) {
  // Long enough that a scene in motion does not make a layer in every frame.
  constexpr int kSteadyFrames = 3;
  if (under_.output_size != output_size) under_.layer.reset();
  std::size_t shown = Layered(list, output_size);
  if (steady_frames_ >= kSteadyFrames && steady > shown) {
    if (!under_.layer) {
      under_.layer = surface_.MakeLayer(static_cast<int>(output_size.x), static_cast<int>(output_size.y));
      under_.output_size = output_size;
    }
    if (under_.layer) {
      surface_.DrawInto(under_.layer.get());
      DrawRequests(0, steady);
      surface_.DrawInto(nullptr);
      shown = steady;
      under_.generation = generation_;
      under_.list = {list.screenSize, list.vertices, {list.requests.begin(), list.requests.begin() + steady}};
    }
  }
  if (shown == 0) {
    under_.list = {};  // lets go of its pictures and texts
    surface_.Clear();
    return 0;
  }
  surface_.CopyLayer(*under_.layer);
  return shown;
}

void Compositor::DrawRequests(std::size_t from, std::size_t to, const Rect* region) {
  for (std::size_t i = from; i < to; ++i) {
    const Placed& placed = placing_.placed[i];
    if (placed.count == 0 || (region && !Touches(placed, *region))) continue;
    surface_.DrawTriangles(placed.texture, std::span(placing_.vertices).subspan(placed.first, placed.count),
                           region ? placed.clip.Intersection(*region) : placed.clip, placed.additive);
  }
}

bool Compositor::Choose(const DrawList& list, const ScreenFit& fit, bool* drawable) {
  TakeMade();
  chosen_.assign(list.requests.size(), {});
  bool whole = true;
  for (std::size_t i = 0; i < list.requests.size(); ++i) {
    const DrawRequest& request = list.requests[i];
    const Rect shown = request.clip.Intersection({{}, list.screenSize});
    if (shown.Empty() || !(request.text || request.picture)) continue;
    const Choice choice = request.text ? ChooseText(request, fit) : ChoosePicture(request, fit);
    chosen_[i] = choice;
    whole &= choice.exact;
    *drawable &= choice.exact || choice.copy;
  }
  return whole;
}

Compositor::Choice Compositor::ChoosePicture(const DrawRequest& request, const ScreenFit& fit) {
  Entry& entry = cache_[request.picture];
  if (entry.damaged) return {.exact = true};
  const Vec2 shown_size = request.pictureSize * fit.scale;
  const float key = entry.sized ? static_cast<float>(HalvingsFor(entry.full_size, shown_size)) : kFirstCopy;
  if (!entry.copies.contains(key) && entry.making.insert(key).second) {
    workers_->Start({request.picture, key, [picture = std::weak_ptr(request.picture), shown_size] {
                       Made made;
                       const auto held = picture.lock();
                       if (!held) return made;
                       made.name = held->name;
                       auto decoded = DecodePicture(held->read ? held->read() : std::string(), shown_size);
                       if (!decoded) return made;
                       made.copy_key = static_cast<float>(HalvingsFor(decoded->full_size, shown_size));
                       made.full_size = decoded->full_size;
                       made.bitmap = std::move(decoded->bitmap);
                       return made;
                     }});
  }
  return Nearest(entry, key);
}

Compositor::Choice Compositor::ChooseText(const DrawRequest& request, const ScreenFit& fit) {
  const auto* text = dynamic_cast<const ShapedText*>(request.text.get());
  const Affine& transform = request.textTransform;
  const float zoom = std::max(transform.xAxis.Length(), transform.yAxis.Length());
  if (!text || !(zoom > 0)) return {.exact = true};

  const float scale = fit.scale * RasterZoom(zoom);
  Entry& entry = cache_[request.text];
  if (!entry.copies.contains(scale) && entry.making.insert(scale).second) {
    workers_->Start({request.text, scale, [layout = std::weak_ptr(request.text), scale] {
                       Made made;
                       const auto held = std::dynamic_pointer_cast<const ShapedText>(layout.lock());
                       if (!held) return made;
                       ShapedText::Raster raster = held->Rasterise(scale);
                       made.copy_key = scale;
                       made.bitmap = std::move(raster.bitmap);
                       made.box = raster.box;
                       return made;
                     }});
  }
  return Nearest(entry, scale);
}

// Until a copy of the wanted size is made, the nearest one stands in.
Compositor::Choice Compositor::Nearest(Entry& entry, float key) {
  if (entry.copies.empty()) return {};
  auto best = entry.copies.begin();
  for (auto copy = best; copy != entry.copies.end(); ++copy) {
    if (std::abs(copy->first - key) < std::abs(best->first - key)) best = copy;
  }
  best->second.last_frame = frame_;
  return {&best->second, best->first == key};
}

void Compositor::TakeMade() {
  std::vector<Made> all_made = workers_->TakeMade();
  if (!all_made.empty()) ++generation_;
  for (Made& made : all_made) {
    const auto found = cache_.find(made.source);
    if (found == cache_.end() || made.source.expired()) continue;
    Entry& entry = found->second;
    entry.making.erase(made.key);
    if (!made.bitmap) {
      if (!std::exchange(entry.damaged, true)) LogError("The picture " + made.name + " is damaged");
      continue;
    }
    if (!entry.sized) entry.full_size = made.full_size;
    entry.sized = true;
    Copy copy = Upload(*std::move(made.bitmap));
    copy.box = made.box;
    copy.last_frame = frame_;
    entry.copies.insert_or_assign(made.copy_key, std::move(copy));
  }
}

Compositor::Copy Compositor::Upload(Bitmap bitmap) {
  const std::size_t bytes = bitmap.pixels.size() * sizeof(bitmap.pixels[0]);
  const bool opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
  const Boxes ink = opaque ? Boxes::Of({{0, 0}, {1, 1}}) : Ink(bitmap);
  return {.texture = bytes > 0 ? surface_.Upload(std::move(bitmap)) : nullptr,
          .bytes = bytes,
          .id = ++copies_made_,
          .opaque = opaque,
          .ink = ink};
}

void Compositor::Evict() {
  std::erase_if(cache_, [](const auto& item) { return item.first.expired(); });
  std::size_t total = 0;
  for (const auto& [source, entry] : cache_) {
    for (const auto& [key, copy] : entry.copies) total += copy.bytes;
  }
  if (total <= budget_bytes_) return;

  // What is on screen stays, whatever the budget says.
  std::multimap<std::uint64_t, std::pair<Entry*, float>> oldest_first;
  for (auto& [source, entry] : cache_) {
    for (const auto& [key, copy] : entry.copies) {
      if (copy.last_frame != frame_) oldest_first.insert({copy.last_frame, {&entry, key}});
    }
  }
  bool evicted = false;
  for (const auto& [frame, place] : oldest_first) {
    if (total <= budget_bytes_) break;
    total -= place.first->copies.extract(place.second).mapped().bytes;
    evicted = true;
  }
  if (!evicted) return;
  ++generation_;
  // Decoding leaves the heap full of small gaps; this is the moment to give their pages back.
  malloc_trim(0);
}

}  // namespace platform
