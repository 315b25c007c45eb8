/*
 * Checks how SVG pictures and the parts of a shared kit become sprites. The fixture writes a small
 * kit into a temporary folder, ReadRoom reads a picture against it, and the tests look at single
 * pixels, at the encoded bytes, at the sprite's place or at the reported problems. The last test
 * works on the real portraits instead and compares each face overlay with a fully drawn figure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "pictures/ink.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;

// Colours are packed as alpha, red, green, blue from the highest byte down.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kWhite = 0xffffffff;

// Takes a point in picture units and finds its pixel. With a place of (29.5, 14.5), a scale of 2
// and a width of 42, the point (40, 25) falls in column 21 and row 21, which is index 21 * 42 + 21
// = 903.
uint32_t ColourAt(const SpriteSource& sprite, int x, int y) {
  const Ink ink = DrawInk(sprite);
  return ink.pixels.at(int((y - ink.place.y) * sprite.scale) * ink.width + int((x - ink.place.x) * sprite.scale));
}

class PicturesTest : public testing::Test {
 protected:
  PicturesTest() {
    std::string pattern = testing::TempDir() + "pictures-XXXXXX";
    // mkdtemp replaces the X's in the string it is given, so pattern has to be a writable string
    // of its own.
    content_ = mkdtemp(pattern.data());
    // The block has defaults for both variables, but the pair has none for --w, so whoever uses
    // the pair must supply it.
    Write("common/kit/parts.svg", R"svg(<svg>
      <linearGradient id="coat"><stop stop-color="$paint"/></linearGradient>
      <rect id="block" data-defaults="--w:10;--paint:#f00" width="$w" height="10" fill="url(#coat)"/>
      <g id="pair"><use data-repeat="2" href="#block" x="{i*w}" style="--w:{w/2}"/></g></svg>)svg");
  }
  ~PicturesTest() override { fs::remove_all(content_); }

  fs::path Write(const std::string& name, const std::string& text) {
    fs::path file = content_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }

  PictureFile ReadRoom(const std::string& body) {
    const fs::path file = Write("case01/art/Room.svg", "<svg viewBox=\"0 0 100 50\">" + body + "</svg>");
    // A new Kit is made for each read, so files changed between two reads are picked up.
    return Kit(FindKitFiles(content_)).Read(file);
  }

  fs::path content_;
};

TEST_F(PicturesTest, CutOutsLeaveThePictureAndKeepTheirPlace) {
  const PictureFile room = ReadRoom(R"svg(<rect width="100" height="50" fill="#fff"/>
    <g transform="translate(20 5)" style="--paint:#00f"><use data-sprite="Key" href="#block" x="10" y="10" scale="2"/></g>
    <rect data-place="Door" x="70" y="10" width="20" height="30" fill="none"/>)svg");
  ASSERT_THAT(room.problems, testing::IsEmpty());
  ASSERT_EQ(room.sprites.size(), 3u);
  // The middle of the Key: the page shows the white behind it, because the cut-out is drawn only
  // in its own sprite.
  EXPECT_EQ(ColourAt(room.sprites[0], 40, 25), kWhite);
  EXPECT_EQ(ColourAt(room.sprites[0], 80, 25), kWhite);
  EXPECT_EQ(ColourAt(room.sprites[1], 40, 25), kBlue);
  // FF D8 is how a JPEG file starts, so the page itself is stored as one.
  EXPECT_TRUE(Rasterise(room.sprites[0]).bytes.starts_with("\xff\xd8"));
  // Moved by (20, 5) and (10, 10) and doubled, the block covers 20 by 20 from (30, 15). The place
  // is half a unit larger on each side: 30 - 0.5 = 29.5 and 20 + 1 = 21.
  EXPECT_THAT(Rasterise(room.sprites[1]).place, FieldsAre(29.5f, 14.5f, 21.f, 21.f));
  EXPECT_THAT(Rasterise(room.sprites[2]), FieldsAre("", FieldsAre(70.f, 10.f, 20.f, 30.f), ""));
}

TEST_F(PicturesTest, ClearPixelsTakeTheColourBesideThem) {
  const Raster raster = Rasterise(ReadRoom(R"(<use data-sprite="Key" href="#block" x="9" y="9"/>)").sprites.at(1));
  png_image image{};
  // libpng wants the version set and the rest zeroed before reading begins. The format is chosen
  // after that and before PNG_IMAGE_SIZE, which is worked out from it.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, raster.bytes.data(), raster.bytes.size()));
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  pixels.resize(4);
  // The first pixel lies in the clear margin. It has alpha 0 but still carries the block's red, so
  // smoothing at the edge does not blend in a foreign colour.
  EXPECT_THAT(pixels, ElementsAre(255, 0, 0, 0));
}

TEST_F(PicturesTest, EachUseOfAPartHasItsOwnVariablesAndTheKitsOwnIds) {
  const PictureFile room = ReadRoom(R"svg(<defs><circle id="block" r="1"/></defs>
    <use href="#pair" style="--w:40"/><use href="#pair" y="20" style="--w:40;--paint:mix(#f00,#00f,1)"/>)svg");
  const SpriteSource& page = room.sprites.at(0);
  // With --w at 40 the blocks start at 0 and 40 and are 20 wide each: x uses the outer value and
  // the block gets half of it. So 55 is painted and 30 is a gap. The circle with the same id in
  // the room does not replace the kit's block.
  EXPECT_EQ(ColourAt(page, 55, 5), kRed);
  EXPECT_EQ(ColourAt(page, 30, 5), 0u);
  EXPECT_EQ(ColourAt(page, 55, 25), kBlue);
}

TEST_F(PicturesTest, ABorrowedSpriteIsFittedAndItsChangesReachTheCacheKey) {
  const auto borrow = [&](const std::string& key, const std::string& unrelated) {
    Write("common/art/Hall.svg",
          "<svg viewBox=\"0 0 400 400\"><rect width=\"9\" height=\"9\" fill=\"" + unrelated +
              "\"/><use data-sprite=\"Key\" href=\"#block\" x=\"300\" y=\"200\" style=\"--paint:" + key + "\"/></svg>");
    return ReadRoom(R"(<use href="#sprite:Key" x="50" width="48"/>)").sprites.at(0);
  };
  const SpriteSource blue = borrow("#00f", "#000");
  // At its own size the Key would end near x 61, so blue at 90 shows that it was stretched to the
  // width of 48.
  EXPECT_EQ(ColourAt(blue, 90, 40), kBlue);
  EXPECT_EQ(ColourAt(blue, 45, 40), 0u);
  // The sprite's text must stay the same when something else in Hall.svg changes, and must differ
  // when the Key's own paint does.
  EXPECT_EQ(borrow("#00f", "#fff").svg, blue.svg);
  EXPECT_NE(borrow("#f00", "#000").svg, blue.svg);
}

TEST_F(PicturesTest, ProblemsNameTheirLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<use href="#blok"/>)", "#blok"},
      {R"svg(<rect fill="url(#none)"/>)svg", "#none"},
      {R"(<use href="#sprite:Nobody"/>)", "Nobody"},
      {R"(<use href="#pair"/>)", "--w has no value"},
      {R"(<rect x="{1/0}"/>)", "cannot calculate"},
      {R"svg(<rect fill="shade(red,.2)"/>)svg", "#rrggbb"},
      {R"(<g id="a"/><g id="a"/>)", "used twice"},
      {R"(<rect data-sprite="Room"/>)", "not a new sprite name"},
      {R"(<rect data-sprite="Bar" data-slice="4 4"/>)", "four borders"},
      {R"(<g id="a"><use href="#a"/><use href="#a"/></g>)", "inside itself"},
      {R"(<use data-sprite="Me" href="#sprite:Me"/>)", "inside itself"},
      {"<g>", "not well-formed"},
      {R"(<use href="#block" style="--wod:#543;--w:4"/>)", "nothing reads the variable --wod"},
  };
  for (const auto& [body, reason] : cases) {
    EXPECT_THAT(ReadRoom("\n\n" + body).problems,
                ElementsAre(AllOf(Field(&PictureProblem::line, 3), Field(&PictureProblem::reason, HasSubstr(reason)))))
        << body;
  }

  const fs::path second_kit = Write("z/kit/more.svg", "<svg>\n<g id=\"block\"/></svg>");
  // The clash is reported where the id is given the second time, with the name of the file that
  // already has it.
  EXPECT_THAT(Kit(FindKitFiles(content_)).Read(second_kit).problems, ElementsAre(FieldsAre(2, HasSubstr("parts.svg"))));
}

// A feature that reached beyond its overlay would leave part of the neutral face showing.
TEST(PeopleTest, AFaceLaidOverThePortraitEqualsTheWholeFigureWithThatFace) {
  // A relative path, so the test has to run from the folder that holds content.
  const fs::path content = "content";
  const Kit kit(FindKitFiles(content));
  for (const std::string role : {"Role1001", "Role1007", "Role1009"}) {
    const PictureFile person = kit.Read(content / "common/art/people" / (role + ".svg"));
    ASSERT_THAT(person.problems, testing::IsEmpty());
    const Ink portrait = DrawInk(person.sprites.at(0));
    for (const char* suffix : {"_face2", "_face3", "_face4", "_blink"}) {
      const auto overlay = std::ranges::find(person.sprites, role + suffix, &SpriteSource::name);
      ASSERT_NE(overlay, person.sprites.end());
      const Box patch = DrawInk(*overlay).place;
      SpriteSource unclipped = *overlay;
      // The search starts behind the defs, to find the clip on the drawing itself. Without that
      // clip and the crop, the overlay's source draws the whole figure with the changed face.
      const size_t clip = unclipped.svg.find(" clip-path", unclipped.svg.find("</defs>"));
      unclipped.svg.erase(clip, unclipped.svg.find('>', clip) - clip);
      unclipped.crop = false;
      const Ink whole = DrawInk(unclipped);

      int inside = 0, outside = 0;
      for (size_t i = 0; i < whole.pixels.size(); ++i) {
        const size_t row = i / whole.width, column = i % whole.width;
        // Turns a pixel into picture units counted from the patch's corner. With a scale of 2 and
        // a patch at x 30 that is 40 wide, column 100 gives 50 - 30 = 20, which is covered. Both
        // inks are indexed by the same i, so they must have equal dimensions.
        const float x = static_cast<float>(column) / overlay->scale - patch.x,
                    y = static_cast<float>(row) / overlay->scale - patch.y;
        const bool covered = x >= 0 && x < patch.width && y >= 0 && y < patch.height;
        (covered ? inside : outside) += whole.pixels[i] != portrait.pixels[i];
      }
      // The lower bound makes sure that the face really changes, since an overlay equal to the
      // portrait would also pass the check below.
      EXPECT_GT(inside, 500) << role << suffix;
      EXPECT_EQ(outside, 0) << role << suffix;
    }
  }
}

}  // namespace
}  // namespace pack
