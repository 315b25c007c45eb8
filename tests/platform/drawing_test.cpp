/*
 * Paints small draw lists into memory and compares pixels, then covers text layout and the
 * developer GUI. The helpers turn bitmaps into pictures that are loaded on demand, append quads to
 * a list, and render a list with a fresh painter; that fresh result is the reference for painters
 * that reuse layers or earlier frames. Where pixels cannot tell how they came about, a fake
 * Surface records uploads, copies or clips. The tests of background loading hold a read back with
 * a promise, so that the order of events does not hang on timing.
 */
#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <tuple>

#include "platform/drawing/shaped_text.h"
#include "platform/gui.h"
#include "platform/log.h"
#include "platform/offscreen_painter.h"

namespace platform {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
// Larger than the screens used below, so as a clip it cuts nothing off. KeepingSurface also
// records it as the sign of a full clear.
constexpr Rect kEverywhere{{0, 0}, {1000, 1000}};

// The bitmap is encoded at once and the closure keeps the bytes, so the caller's bitmap may go.
// The counter behind reads must outlive the picture.
std::shared_ptr<const Picture> PictureOf(const Bitmap& bitmap, int* reads = nullptr) {
  return std::make_shared<Picture>(Picture{"test", [png = bitmap.ToPng(), reads] {
                                             if (reads) ++*reads;
                                             return png;
                                           }});
}

// Maps the unit square through place as two triangles that share a diagonal. The size is taken
// from the lengths of the axes, so rotation does not distort it: axes (0, 9) and (-9, 0) give 9 by
// 9. The returned reference points into list.requests and holds only until the next request is
// added.
DrawRequest& AddQuad(DrawList& list, std::shared_ptr<const Picture> picture, const Affine& place, Color color = {}) {
  const int first = static_cast<int>(list.vertices.size());
  for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
    list.vertices.push_back({place(uv), uv, color});
  const Vec2 size{place.xAxis.Length(), place.yAxis.Length()};
  return list.requests.emplace_back(DrawRequest{kEverywhere, std::move(picture), first, 6, size});
}

Affine Square(float side) { return {{side, 0}, {0, side}, {}}; }

Bitmap Painted(const DrawList& list, int width, int height) {
  OffscreenPainter painter(width, height);
  painter.Paint(list);
  return painter.Output();
}

TEST(Painting, TranslucentTrianglesCoverEachPixelOnce) {
  DrawList list{{8, 8}};
  // Half red over black is 127.5, rounded to 0x80. A pixel on the shared diagonal that was drawn
  // twice would come out near 0xBF.
  AddQuad(list, nullptr, Square(8), {1, 0, 0, 0.5F});
  EXPECT_THAT(Painted(list, 8, 8).pixels, testing::Each(0xFF800000));
  // The mirrored quad winds the other way and must still be drawn. Adding 0.25, or 0x40, to 0x80
  // makes 0xC0.
  AddQuad(list, nullptr, {{-8, 0}, {0, 8}, {8, 0}}, {0.25F, 0, 0, 1}).additive = true;
  EXPECT_THAT(Painted(list, 8, 8).pixels, testing::Each(0xFFC00000));
}

TEST(Painting, PicturesAreRotatedTintedAndFiltered) {
  Bitmap red_then_white(2, 1, kWhite);
  red_then_white.At(0, 0) = kRed;
  DrawList list{{9, 9}};
  // The picture's horizontal axis runs down the screen. The middle of row 4 lies at 4.5 / 9,
  // exactly between the two texels, so red and white mix to (1, 0.5, 0.5), and the yellow tint
  // takes the blue away: 0xFF8000.
  AddQuad(list, PictureOf(red_then_white), {{0, 9}, {-9, 0}, {9, 0}}, {1, 1, 0, 1});
  const Bitmap output = Painted(list, 9, 9);
  EXPECT_EQ(output.At(4, 0), kRed);
  EXPECT_EQ(output.At(4, 4), 0xFFFF8000);
  EXPECT_EQ(output.At(4, 8), 0xFFFFFF00);
}

TEST(Painting, AShrunkenCutOutHasNoDarkFringe) {
  Bitmap dots(16, 16);
  // Shrinking must weight colour by alpha, or the clear texels around the dots would mix in black
  // and turn the white beneath grey.
  for (int i = 0; i < 16; i += 3) dots.At(i, i) = kWhite;
  DrawList list{{4, 4}};
  AddQuad(list, nullptr, Square(4));
  AddQuad(list, PictureOf(dots), Square(4));
  EXPECT_THAT(Painted(list, 4, 4).pixels, testing::Each(kWhite));
}

TEST(Painting, AWiderOutputGetsBarsAndScaledClips) {
  DrawList list{{10, 10}};
  // The 10 by 10 screen fits into 40 by 20 at scale 2, which leaves bars 10 pixels wide, so white
  // runs from x 10 to 29. The clip's lower edge at 5 lands on row 10, the first black one. Quad
  // and clip both reach past the screen, and neither may colour the bars.
  AddQuad(list, nullptr, {{90, 0}, {0, 90}, {-40, -40}}).clip = {{-50, 0}, {50, 5}};
  const Bitmap output = Painted(list, 40, 20);
  for (const auto& [x, y, pixel] :
       {std::tuple{9, 0, kBlack}, {10, 0, kWhite}, {29, 9, kWhite}, {30, 9, kBlack}, {20, 10, kBlack}}) {
    EXPECT_EQ(output.At(x, y), pixel) << x << ", " << y;
  }
}

TEST(Painting, ADamagedPictureIsReportedOnceAndSkipped) {
  // A PNG cut short, junk behind a JPEG signature, and no bytes at all. One painter paints each of
  // them twice, as a damaged picture must not log an error in every frame.
  for (const std::string& bytes : {Bitmap(64, 64, kRed).ToPng().substr(0, 70), std::string("\xFF\xD8\xFF junk"), {}}) {
    DrawList list{{4, 4}};
    AddQuad(list, std::make_shared<Picture>(Picture{"damaged", [&] { return bytes; }}), Square(4));
    const int errors = LoggedErrorCount();
    OffscreenPainter painter(4, 4);
    painter.Paint(list);
    painter.Paint(list);
    EXPECT_EQ(LoggedErrorCount(), errors + 1);
    EXPECT_THAT(painter.Output().pixels, testing::Each(kBlack));
  }
}

TEST(Painting, TheCacheKeepsSmallCopiesAndEvictsTheOldest) {
  struct : Surface {
    std::unique_ptr<Texture> Upload(Bitmap bitmap) override {
      width = bitmap.width;
      return std::make_unique<Texture>();
    }
    void DrawTriangles(const Texture*, std::span<const Vertex>, const Rect&, bool) override {}
    int width = 0;
  } surface;
  // Room for two copies of 16 by 16 at 4 bytes a pixel.
  Compositor compositor(surface, 2 * 16 * 16 * 4);
  int reads[3] = {};
  DrawList lists[3];
  for (int i = 0; i < 3; ++i) {
    lists[i].screenSize = {16, 16};
    AddQuad(lists[i], PictureOf(Bitmap(64, 64, kRed), &reads[i]), Square(16));
  }
  // Drawing 2 must drop 1, because 0 has been used since, and the last draw then has to read 1
  // again: 1, 2 and 1 reads. Dropping whatever was loaded first would cost 0 a second read.
  for (const int i : {0, 1, 0, 2, 0, 1}) compositor.Draw(lists[i], {16, 16});
  EXPECT_THAT(reads, testing::ElementsAre(1, 2, 1));
  EXPECT_EQ(surface.width, 16);
  // Copies are halvings of the 64-wide picture, and 32 is the smallest that still covers 24
  // pixels.
  compositor.Draw(lists[1], {24, 24});
  EXPECT_EQ(surface.width, 32);
}

TEST(Painting, APictureShownSmallIsHalvedAsItIsRead) {
  // Odd sides and partial alpha, where halving row by row could go wrong.
  Bitmap noise(37, 23);
  std::uint32_t seed = 1;
  for (std::uint32_t& pixel : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    const std::uint32_t alpha = seed >> 24;
    // Colour is stored multiplied by alpha: a full channel at alpha 128 becomes 128, so no channel
    // exceeds its alpha.
    const auto channel = [&](int shift) { return (seed >> shift & 0xFF) * alpha / 0xFF << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  const std::string png = noise.ToPng();
  // The reference starts from the decoded PNG and not from noise, since PNG stores colour
  // unmultiplied and the round trip can change the rounding.
  Bitmap halved = DecodePicture(png)->bitmap;
  for (const float share : {0.5F, 0.25F, 0.125F}) {
    halved = halved.Halved();
    // Asking for a half, a quarter and an eighth must equal one, two and three halvings of the
    // whole picture, down to the pixel.
    const auto decoded = DecodePicture(png, Vec2{37, 23} * share);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->full_size, (Vec2{37, 23}));
    EXPECT_EQ(decoded->bitmap.width, halved.width);
    EXPECT_EQ(decoded->bitmap.pixels, halved.pixels) << share;
  }
}

TEST(Painting, AWindowIsToldWhenItsPicturesAreReady) {
  struct : Surface {
    std::unique_ptr<Texture> Upload(Bitmap bitmap) override {
      uploaded = bitmap.width;
      return std::make_unique<Texture>();
    }
    void DrawTriangles(const Texture* texture, std::span<const Vertex>, const Rect&, bool) override {
      drawn += texture ? 1 : 0;
    }
    int uploaded = 0;
    int drawn = 0;
  } surface;
  Compositor compositor(surface);
  std::promise<void> let_read;
  std::promise<void> woken;
  std::once_flag once;
  // The wake-up may come more than once, and setting a promise twice would throw.
  compositor.SetWakeUp([&] { std::call_once(once, [&] { woken.set_value(); }); });
  DrawList list{{16, 16}};
  AddQuad(list,
          std::make_shared<Picture>(Picture{"slow",
                                            [png = Bitmap(64, 64, kRed).ToPng(), read = let_read.get_future().share()] {
                                              // This has to run off the test's thread: Ready and
                                              // the first Draw come before let_read is set, and
                                              // would otherwise wait here for ever.
                                              read.wait();
                                              return png;
                                            }}),
          Square(16));

  EXPECT_FALSE(compositor.Ready(list, {16, 16}));
  compositor.Draw(list, {16, 16}, false);
  EXPECT_EQ(surface.drawn, 0);
  let_read.set_value();
  woken.get_future().wait();
  EXPECT_TRUE(compositor.Ready(list, {16, 16}));
  compositor.Draw(list, {16, 16}, false);
  EXPECT_EQ(surface.drawn, 1);
  EXPECT_EQ(surface.uploaded, 16);

  // A picture that grows is drawn at once from its smaller copy, until the larger one is made.
  EXPECT_TRUE(compositor.Ready(list, {64, 64}));
  compositor.Draw(list, {64, 64}, false);
  EXPECT_EQ(surface.drawn, 2);
  // Without the false, Draw waits for the copy of the right size, so the 64-wide one has been
  // uploaded when it returns.
  compositor.Draw(list, {64, 64});
  EXPECT_EQ(surface.uploaded, 64);
}

// Counts what is drawn where, for the layer under a frame's still start.
struct LayeredSurface : Surface {
  // Keeps the width of its bitmap, so that last_width tells which copy of a picture was drawn.
  struct Sized : Texture {
    explicit Sized(int width) : width(width) {}
    int width;
  };
  std::unique_ptr<Texture> Upload(Bitmap bitmap) override { return std::make_unique<Sized>(bitmap.width); }
  void DrawTriangles(const Texture* texture, std::span<const Vertex>, const Rect&, bool) override {
    ++(into_layer ? drawn_into_layer : drawn_onto_output);
    if (texture) last_width = static_cast<const Sized*>(texture)->width;
  }
  std::unique_ptr<Texture> MakeLayer(int width, int /*height*/) override { return std::make_unique<Sized>(width); }
  void DrawInto(Texture* layer) override { into_layer = layer != nullptr; }
  void CopyLayer(const Texture&) override { ++copies; }

  bool into_layer = false;
  int drawn_into_layer = 0;
  int drawn_onto_output = 0;
  int copies = 0;
  int last_width = 0;
};

// A drop of rain that falls a pixel in each frame, over a still street.
DrawList RainOver(std::shared_ptr<const Picture> street, Color tint, int frame) {
  DrawList list{{8, 8}};
  AddQuad(list, std::move(street), Square(8), tint);
  // The drop is 3 high and its top runs from 0 to 5, so it stays within the 8 rows.
  AddQuad(list, nullptr, {{1, 0}, {0, 3}, {2, static_cast<float>(frame % 6)}}, {1, 1, 1, 0.5F});
  return list;
}

TEST(Painting, WhatStaysStillIsDrawnOnceWhileTheRestMoves) {
  LayeredSurface surface;
  Compositor compositor(surface);
  const auto street = PictureOf(Bitmap(8, 8, kRed));
  for (int frame = 0; frame < 30; ++frame) compositor.Draw(RainOver(street, {}, frame), {8, 8});
  EXPECT_EQ(surface.drawn_into_layer, 1);
  // Each frame draws the drop. The five to spare are for early frames that still draw the street
  // directly, before its layer is in use.
  EXPECT_LE(surface.drawn_onto_output, 30 + 5);
  EXPECT_GE(surface.copies, 30 - 5);

  // Once the street changes, it is drawn whole again, and the layer is not copied over it.
  const int copies = surface.copies;
  const int drawn = surface.drawn_onto_output;
  compositor.Draw(RainOver(street, {1, 1, 0, 1}, 30), {8, 8});
  EXPECT_EQ(surface.copies, copies);
  EXPECT_EQ(surface.drawn_onto_output, drawn + 2);
}

TEST(Painting, ALayerGivesWayToAPictureThatArrivesLater) {
  LayeredSurface surface;
  Compositor compositor(surface);
  std::promise<void> let_read;
  std::promise<void> woken;
  std::once_flag once;
  // The small copy is read at once, the large one only when the test lets it.
  const auto street = std::make_shared<Picture>(Picture{
      "street", [png = Bitmap(64, 64, kRed).ToPng(), read = let_read.get_future().share(), reads = 0]() mutable {
        if (reads++ > 0) read.wait();
        return png;
      }});
  compositor.Draw(RainOver(street, {}, 0), {8, 8});
  // Set only now, so that loading the small copy cannot fulfil the promise meant for the large
  // one.
  compositor.SetWakeUp([&] { std::call_once(once, [&] { woken.set_value(); }); });
  // Nine frames show the same small copy, long enough for the street to be put into a layer.
  for (int frame = 1; frame < 10; ++frame) compositor.Draw(RainOver(street, {}, frame), {32, 32}, false);
  ASSERT_EQ(surface.drawn_into_layer, 1);
  EXPECT_EQ(surface.last_width, 8);

  let_read.set_value();
  woken.get_future().wait();
  compositor.Draw(RainOver(street, {}, 10), {32, 32}, false);
  // This is 64 halved once. If the old layer were still copied, the street would not be drawn
  // again and the width would remain 8.
  EXPECT_EQ(surface.last_width, 32);
}

TEST(Painting, AFrameDrawnOverItsLayerComesOutTheSame) {
  Bitmap street(8, 8, kRed);
  street.At(3, 5) = kWhite;
  const auto picture = PictureOf(street);
  OffscreenPainter painter(12, 8);  // with bars, which the layer must keep black
  for (int frame = 0; frame < 16; ++frame) {
    // The street is tinted in the middle of the run, and then is gone.
    const DrawList rain = RainOver(picture, frame < 8 ? Color{} : Color{1, 1, 0, 1}, frame);
    // Only the drop's request is left, but all the vertices stay, because that request still
    // counts from vertex 6.
    const DrawList list = frame < 12 ? rain : DrawList{rain.screenSize, rain.vertices, {rain.requests.back()}};
    painter.Paint(list);
    EXPECT_EQ(painter.Output().pixels, Painted(list, 12, 8).pixels) << frame;
  }
}

// Notes where each frame draws, on an output that keeps its frames.
struct KeepingSurface : Surface {
  std::unique_ptr<Texture> Upload(Bitmap /*bitmap*/) override { return std::make_unique<Texture>(); }
  void DrawTriangles(const Texture*, std::span<const Vertex>, const Rect& clip, bool) override {
    drawn.push_back(clip);
  }
  // Lets the compositor leave the last frame's pixels in place and draw only over the parts that
  // changed.
  bool KeepsFrames() const override { return true; }
  void Clear() override { drawn.push_back(kEverywhere); }
  std::vector<Rect> drawn;
};

// An eye that moves across a still wall, under a veil that comes, darkens and goes. Over the wall lies a card folded
// along its top edge: two opaque halves that do not hide all that lies under their rectangle.
DrawList EyeOnAWall(const std::shared_ptr<const Picture>& wall, const std::shared_ptr<const Picture>& eye, int frame) {
  DrawList list{{64, 64}};
  AddQuad(list, wall, Square(64));
  // The two triangles share the top edge and their slanting sides cross at (38, 39). Below that
  // point the wall shows between them, so the card's rectangle must not be taken as covered.
  for (const Vec2 corner : {Vec2{28, 32}, {48, 32}, {48, 46}, {28, 32}, {48, 32}, {28, 46}})
    list.vertices.push_back({corner, {}, {1, 0, 0, 1}});
  list.requests.push_back({.clip = kEverywhere, .firstVertex = 6, .vertexCount = 6});
  AddQuad(list, nullptr, {{20, 0}, {0, 12}, {30, 30}}, {0, 0, 1, 0.5F});
  AddQuad(list, eye, {{11, 0}, {0, 11}, {30.3F + static_cast<float>(frame % 4), 33.6F}});
  if (frame >= 4 && frame < 7) AddQuad(list, nullptr, Square(64), {0, 0, 0, 0.25F * static_cast<float>(frame - 3)});
  return list;
}

TEST(Painting, OnlyWhatChangedIsDrawnAgainAndComesOutTheSame) {
  Bitmap wall(64, 64);
  for (int i = 0; i < 64 * 64; ++i) wall.pixels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761U >> 8);
  // Clear around its white, as most sprites are: only the white can change what lies under it.
  Bitmap eye(11, 11);
  for (int y = 3; y < 8; ++y) {
    for (int x = 3; x < 8; ++x) eye.At(x, y) = kWhite;
  }
  eye.At(5, 5) = 0x80400000;
  const auto wall_picture = PictureOf(wall);
  const auto eye_picture = PictureOf(eye);
  // Scaled by one and a half, with bars, so that the eye's edges fall between pixels.
  constexpr int kWidth = 120;
  constexpr int kHeight = 96;
  OffscreenPainter painter(kWidth, kHeight);
  KeepingSurface surface;
  Compositor compositor(surface);
  for (int frame = 0; frame < 10; ++frame) {
    const DrawList list = EyeOnAWall(wall_picture, eye_picture, frame);
    painter.Paint(list);
    EXPECT_EQ(painter.Output().pixels, Painted(list, kWidth, kHeight).pixels) << frame;

    surface.drawn.clear();
    compositor.Draw(list, {kWidth, kHeight});
    // Frame 0 has nothing to build on, the veil changes the whole screen in frames 4 to 6, and its
    // going does so again in 7.
    const bool only_the_eye_moved = (frame > 0 && frame < 4) || frame == 8 || frame == 9;
    const bool all_is_drawn = std::ranges::find(surface.drawn, kEverywhere) != surface.drawn.end();
    EXPECT_EQ(all_is_drawn, !only_the_eye_moved) << frame;
    if (!only_the_eye_moved) continue;
    // Where the eye's white was and is, in the output's pixels, with a texel and a pixel to spare on each side.
    const Rect eye_box{{59, 52}, {77, 65}};
    for (const Rect& clip : surface.drawn) EXPECT_EQ(clip.Intersection(eye_box), clip) << frame;
  }
}

// A telephone's ring: two marks far apart in one sprite that pulses. Between them lies a portrait, and before it a
// lamp that is lit only in odd frames.
DrawList RingPastAPortrait(const std::shared_ptr<const Picture>& wall, const std::shared_ptr<const Picture>& ring,
                           const std::shared_ptr<const Picture>& portrait, int frame) {
  DrawList list{{600, 100}};
  AddQuad(list, wall, {{600, 0}, {0, 100}, {}});
  // The lamp stands before portrait and ring in the list, so in odd frames both move up by one
  // index. They must be matched by what they draw, or the portrait would count as changed.
  if (frame % 2 == 1) AddQuad(list, nullptr, {{4, 0}, {0, 4}, {20, 10}}, {1, 1, 0, 1});
  AddQuad(list, portrait, {{100, 0}, {0, 100}, {250, 0}});
  AddQuad(list, ring, {{400, 0}, {0, 40}, {100, 30}}, {1, 1, 1, 0.5F + (0.05F * static_cast<float>(frame))});
  return list;
}

TEST(Painting, OnlyTheMarksOfASpriteAndWhatComesOrGoesAreDrawnAgain) {
  Bitmap wall(60, 10);
  for (int i = 0; i < 60 * 10; ++i) wall.pixels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761U >> 8);
  Bitmap ring(200, 20);
  Bitmap portrait(10, 10, 0x80402010);
  for (int y = 0; y < 20; ++y) {
    // Ten columns at either end are white. At two units a texel they land on x 100 to 120 and 480
    // to 500.
    for (int x = 0; x < 10; ++x) ring.At(x, y) = ring.At(199 - x, y) = kWhite;
  }
  const auto wall_picture = PictureOf(wall);
  const auto ring_picture = PictureOf(ring);
  const auto portrait_picture = PictureOf(portrait);
  OffscreenPainter painter(600, 100);
  KeepingSurface surface;
  Compositor compositor(surface);
  // Where each mark lands and where the lamp is lit, with a texel and a pixel to spare.
  const std::array<Rect, 3> changing{Rect{{99, 29}, {123, 71}}, Rect{{477, 29}, {501, 71}}, Rect{{19, 9}, {25, 15}}};
  for (int frame = 0; frame < 6; ++frame) {
    const DrawList list = RingPastAPortrait(wall_picture, ring_picture, portrait_picture, frame);
    painter.Paint(list);
    EXPECT_EQ(painter.Output().pixels, Painted(list, 600, 100).pixels) << frame;

    surface.drawn.clear();
    compositor.Draw(list, {600, 100});
    if (frame == 0) continue;
    EXPECT_FALSE(surface.drawn.empty()) << frame;
    for (const Rect& clip : surface.drawn) {
      // A clip has to lie within a single box: one that joined both marks would span the portrait
      // and fail.
      EXPECT_TRUE(std::ranges::any_of(changing, [&](const Rect& box) { return clip.Intersection(box) == clip; }))
          << frame << ": " << clip.min.x << "," << clip.min.y << " " << clip.max.x << "," << clip.max.y;
    }
  }
}

TEST(TextLayout, OnlyOurTagsAreMarkup) {
  // Known tags are removed even when they are crossed or never closed, while unknown tags,
  // entities and malformed values stay as text. In the third case the lone less-than sign before a
  // tag survives. The byte FF is not valid UTF-8 and turns into the replacement character.
  for (const auto& [markup, plain] :
       {std::pair{"<b>a<i>b</b></i><color=#ff000080>c<size=30>", "abc"},
        {"1 < 2 <u>&amp; <color=#12> <size=> <b", "1 < 2 <u>&amp; <color=#12> <size=> <b"},
        {"</b>雨<<b>", "雨<"},
        {"a\xFF", "a\uFFFD"}}) {
    EXPECT_EQ(PlainText(markup), plain);
  }
  EXPECT_EQ(CountCharacters("<b>雨</b>a"), 2);
}

TEST(TextLayout, EveryLanguageWrapsToTheSameLineHeight) {
  for (const auto& [language, text] : {std::pair{"en", "It has rained since <b>noon</b> — café"},
                                       {"zh-cn", "从中午起就一直在下雨，伞却是干的……"},
                                       {"zh-tw", "從中午起就一直在下雨，傘卻是乾的。"},
                                       {"ja", "昼からずっと雨なのに、傘は乾いている"},
                                       {"ko", "정오부터 계속 비가 내렸는데 우산은"}}) {
    const auto layout = LayOutText({.text = text, .language = language, .size = 20, .wrapWidth = 220});
    EXPECT_LE(layout->Size().x, 220) << language;
    EXPECT_EQ(layout->Size().y, 50) << language;
    EXPECT_FALSE(layout->HasMissingGlyphs()) << language;
  }
  EXPECT_TRUE(LayOutText({.text = "\U000E0F00\U0010FF00"})->HasMissingGlyphs());
}

TEST(TextLayout, ANameBreaksOnlyAfterItsMiddleDot) {
  for (const auto& [language, name, surname] :
       {std::tuple{"ja", "ペグ・ラファティ", "ラファティ"}, {"zh-cn", "西里尔·莫特拉姆", "莫特拉姆"}}) {
    const auto width = [&](const char* text, float wrap, bool whole) {
      return LayOutText({.text = text, .language = language, .size = 20, .wrapWidth = wrap, .wholeWords = whole});
    };
    // A wrap width of 0 means no wrapping, so these are the natural widths.
    const float full = width(name, 0, false)->Size().x, last = width(surname, 0, false)->Size().x;
    // A little too narrow: the plain break leaves the surname's end alone; a whole-word break moves all of it.
    EXPECT_GT(width(name, full - 30, false)->Size().x, last + 10) << language;
    const auto broken = width(name, full - 30, true);
    EXPECT_EQ(broken->Lines(), 2) << language;
    EXPECT_NEAR(broken->Size().x, last, 1) << language;
    // Narrower than the surname, which stays whole and too wide, for the text to shrink.
    const auto squeezed = width(name, last - 20, true);
    EXPECT_EQ(squeezed->Lines(), 2) << language;
    EXPECT_GT(squeezed->Size().x, last - 20) << language;
  }
  // A word too long for its line has to be split. Chinese may break between characters, so that
  // does not count as breaking a word.
  EXPECT_TRUE(LayOutText({.text = "Unreasonable", .size = 20, .wrapWidth = 60})->BreaksWords());
  EXPECT_FALSE(LayOutText({.text = "Un reason able", .size = 20, .wrapWidth = 60})->BreaksWords());
  EXPECT_FALSE(
      LayOutText({.text = "从中午起就一直在下雨", .language = "zh-cn", .size = 20, .wrapWidth = 60})->BreaksWords());
}

TEST(TextLayout, TypingRevealsCharactersInPlace) {
  const auto layout = LayOutText({.text = "HH\n<color=#ff0000>HH</color>", .size = 40});
  const auto ink = [&](int visible, std::uint32_t color) {
    const DrawList list{{100, 100}, {}, {{.clip = kEverywhere, .text = layout, .visibleCharacters = visible}}};
    // Only pixels of exactly this colour count, so the blended edges of glyphs drop out; the wide
    // tolerance for the red letters allows for that.
    return static_cast<double>(std::ranges::count(Painted(list, 100, 100).pixels, color));
  };
  EXPECT_EQ(ink(0, kWhite), 0);
  EXPECT_EQ(ink(3, kWhite), ink(-1, kWhite));
  EXPECT_EQ(ink(3, kRed), 0);
  // The line break counts as the third character, so four show one of the two red letters, while
  // -1 shows all.
  EXPECT_NEAR(ink(4, kRed) / ink(-1, kRed), 0.5, 0.2);
}

// Outlines are taken at one size and scaled to each text's own: a text drawn at another size and scale must not tell.
TEST(TextLayout, HalfTheSizeAtTwiceTheScaleLooksTheSame) {
  // The sum of alpha and its weighted centre compare two rasters without asking for equal pixels.
  struct Ink {
    double amount = 0;
    Vec2 centre;
  };
  const auto ink = [](const TextStyle& style, float scale) {
    const ShapedText::Raster raster = ShapedText(style).Rasterise(scale);
    Ink found;
    for (int y = 0; y < raster.bitmap.height; ++y) {
      for (int x = 0; x < raster.bitmap.width; ++x) {
        const double alpha = raster.bitmap.At(x, y) >> 24;
        found.amount += alpha;
        found.centre += Vec2{static_cast<float>(x), static_cast<float>(y)} * static_cast<float>(alpha);
      }
    }
    found.centre = found.centre / static_cast<float>(found.amount);
    return found;
  };
  for (TextStyle style : {TextStyle{.text = "Quay, 11:40 <i>fog</i>"}, TextStyle{.text = "Ward 7", .bold = true},
                          TextStyle{.text = "雨の夜、波止場で", .language = "ja"}}) {
    // Size 20 at scale 2 and size 40 at scale 1 both come to 40 pixels, so the amount and the
    // place of the ink must agree.
    style.size = 20;
    const Ink small = ink(style, 2);
    style.size = 40;
    const Ink large = ink(style, 1);
    EXPECT_NEAR(small.amount / large.amount, 1, 0.02) << style.text;
    EXPECT_NEAR(small.centre.x, large.centre.x, 0.5) << style.text;
    EXPECT_NEAR(small.centre.y, large.centre.y, 0.5) << style.text;
  }

  // A long line keeps its last glyphs too: the quarters at either end carry as much ink.
  const ShapedText::Raster line = ShapedText(TextStyle{.text = std::string(120, 'm'), .size = 16}).Rasterise(1);
  double left = 0;
  double right = 0;
  for (int y = 0; y < line.bitmap.height; ++y) {
    for (int x = 0; x < line.bitmap.width / 4; ++x) {
      left += line.bitmap.At(x, y) >> 24;
      right += line.bitmap.At(line.bitmap.width - 1 - x, y) >> 24;
    }
  }
  EXPECT_NEAR(right / left, 1, 0.1);
}

TEST(DeveloperGui, TakesOnlyWhatLandsOnItsWidgets) {
  using Kind = InputEvent::Kind;
  Gui gui({400, 300});
  int clicks = 0;
  std::string text = "a";
  Vec2 scroll;
  // The callback holds references, so clicks, text and scroll are declared before the layer and
  // outlive it.
  const GuiLayer layer([&](Gui& on) {
    on.BeginScrollView({{100, 0}, {400, 200}}, scroll, {200, 900});
    clicks += on.Button({{0, 0}, {100, 50}}, "关闭");
    on.TextField({{0, 60}, {100, 100}}, text);
    on.EndScrollView();
  });
  // Events come in one go, as they do when a frame is slow.
  const auto send = [&](std::initializer_list<InputEvent> events) {
    bool taken = true;
    // The compound assignment does not short-circuit, so each event is posted even after one was
    // refused.
    for (const InputEvent& event : events) taken &= gui.Post(event);
    for (int frame = 0; frame < 5; ++frame) gui.Step(0.02F);
    return taken;
  };
  const auto click = [&](Vec2 at) { return send({{Kind::PointerDown, at}, {Kind::PointerUp, at}}); };

  // Runs a few frames so that the widgets exist before the first click has to find them.
  send({});
  // The view starts at x 100, so the button covers 100 to 200 on the screen. A click at 50 would
  // hit it only if that offset were ignored.
  EXPECT_FALSE(click({50, 25}));
  EXPECT_TRUE(click({150, 25}));
  EXPECT_EQ(clicks, 1);
  // Inside the view this is (90, 80), which lies in the text field and gives it the keys that
  // follow.
  click({190, 80});
  EXPECT_TRUE(send({{.kind = Kind::Text, .text = "雨x"}, {.kind = Kind::KeyDown, .text = "backspace"}}));
  EXPECT_EQ(text, "a雨");
  send({{Kind::Wheel, {190, 80}, {0, -1}}});
  EXPECT_GT(scroll.y, 0);
}

}  // namespace
}  // namespace platform
