/*
 * Packs a small content folder into bundles and reads them back, or checks the problems that
 * packing reports. Pack writes a picture, a shared part and the given scene, runs the three
 * packing stages in order and returns the problems as text, so an empty string means success.
 * Later tests damage a finished bundle, and feed in scenes whose rooms cannot be reached or left.
 */
#include <gmock/gmock.h>

#include "app/component_types.h"
#include "engine/bundles/bundle.h"
#include "engine/engine_fixture.h"
#include "platform/files.h"
#include "stages.h"

namespace {

using testing::HasSubstr;

constexpr const char* kRoom = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect width="200" height="100" fill="#27434a"/><rect data-sprite="Key" x="150" y="10" width="40" height="20"/></svg>)";

class PackerTest : public EngineTest {
 protected:
  // The problems, one to a line.
  std::string Pack(const std::string& yaml, const engine::Types& types = engine::Types()) {
    platform::ReplaceFile(folder / "content/case02/art/Room.svg", kRoom);
    platform::ReplaceFile(folder / "content/case02/templates/scene.yaml", yaml);
    platform::ReplaceFile(folder / "content/common/templates/parts/tag.yaml",
                          "Tag: {with: {word: none}, size: [9, 9], Text: {text: $word, size: 30}}");
    pack::Content content;
    content.root = folder / "content";
    // SYS1 is the only text id known here, which is what makes SYS2 an unknown one in the refusals
    // below.
    content.knownIds[engine::IdKind::Text] = {"SYS1"};
    // Pictures are compiled before templates, because a scene's art and sprite entries are looked
    // up among them. Bundles are written last, from the results of both.
    pack::CompilePictures(content);
    pack::CompileTemplates(content, types);
    pack::WriteBundles(content, folder / "data");
    std::string problems;
    for (const std::string& problem : content.problems) problems += problem + "\n";
    return problems;
  }

  const platform::TemporaryFolder folder;
};

TEST_F(PackerTest, ASceneComesBackFromItsBundles) {
  ASSERT_EQ(Pack("Scene:\n  art: Room\n  children:\n    Key: {art: Key}\n"
                 "    Tag$i: {repeat: {count: 2, from: 1, step: [20, 0]}, use: Tag, with: {word: No. $i}, Text: {bold: "
                 "true}}"),
            "");
  const auto manifest = engine::BundleManifest::Read(*engine::Bundle::Open(folder / "data/Linux/linux"));
  EXPECT_THAT(manifest.value().AllDependencies("mission2prefabs"), testing::ElementsAre("mission2", "font"));
  // Held open while the scene is instantiated, because mission2prefabs depends on this bundle.
  const auto pictures = engine::Bundle::Open(folder / "data/Linux/mission2");
  const engine::Node* scene =
      engine::Instantiate(engine::Bundle::Open(folder / "data/Linux/mission2prefabs")->Load<engine::Template>("Scene"));

  EXPECT_TRUE(scene->Get<engine::Image>()->hit);
  // The Key's centre is at (170, 20) in the picture and the picture's is at (100, 50). Measured
  // from the centre with y pointing up, that is (170 - 100, 50 - 20) = (70, 30).
  EXPECT_NEAR((scene->Find("Key")->position - engine::Vec2{70, 30}).Length(), 0, 1);
  // Counting from 1, the repeat makes Tag1 at x 0 and Tag2 one step on, at x 20. The scene's bold
  // is merged into the part's Text, so the size of 30 from the part remains.
  auto* tag = scene->Find("Tag2")->Get<engine::Text>();
  EXPECT_EQ(tag->GetText(), "No. 2");
  EXPECT_TRUE(tag->bold && tag->fontSize == 30 && tag->node()->position.x == 20);
}

TEST_F(PackerTest, RefusesWithFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"Lamp: {}", "unknown component 'Lamp'"},
      {"Text: {colour: red}", "unknown field 'colour'"},
      {"Text: {size: big}", "size: expected a number"},
      {"Text: {id: SYS2}", "unknown id 'SYS2'"},
      {"click: Btn_Nothing", "unknown handler"},
      {"ScrollView: {content: Nobody}", "unknown node 'Nobody'"},
      {"sprite: Nothing", "unknown sprite"},
      {"use: Scene", "'Scene' uses itself"},
      {"tag: again", "'tag' is given twice"},
      {"Animation: {clips: {go: {alpha: [[0, 1]]}}}", "'.' has no alpha"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT(Pack(std::string("Scene:\n  tag: x\n  ") + line),
                HasSubstr(std::string("content/case02/templates/scene.yaml:3: ") + reason));
  }
}

TEST_F(PackerTest, ADamagedBundleIsNamedAndGivesNothing) {
  ASSERT_EQ(Pack("Scene: {art: Room}"), "");
  const std::string bytes = platform::ReadFile(folder / "data/Linux/mission2prefabs").value();
  EXPECT_FALSE(engine::Bundle::Open(folder / "data/Linux/absent"));
  EXPECT_THAT(TakeErrors(), HasSubstr("absent"));
  // Half a bundle is already refused when it is opened.
  EXPECT_FALSE(engine::Bundle::FromBytes("cut", bytes.substr(0, bytes.size() / 2)));
  EXPECT_THAT(TakeErrors(), HasSubstr("cut"));

  std::string flipped = bytes;
  // The name is 15 characters long, so this byte lies 9 past its end and the name stays readable.
  // The bundle therefore still opens, and the damage shows only when the template is loaded. XOR
  // with a value other than zero is sure to change the byte.
  flipped[bytes.find("templates/Scene") + 24] ^= 0x55;
  EXPECT_FALSE(engine::Bundle::FromBytes("flipped", flipped)->Load<engine::Template>("Scene"));
  EXPECT_THAT(TakeErrors(), HasSubstr("'templates/Scene' is damaged"));
}

// Rooms of a scene, each a node under the top one.
std::string Scene(std::initializer_list<const char*> rooms) {
  std::string yaml = "Mission2:\n  children:\n";
  for (const char* room : rooms) yaml += room;
  return yaml;
}

constexpr const char* kStreet =
    "    MainPanel:\n      PanelBase: {}\n      children:\n        ToHall: {size: [60, 60], click: Hall.Btn_Open}\n";
constexpr const char* kHall =
    "    Hall:\n      PanelBase: {}\n      children:\n        ToCellar: {size: [60, 60], click: Cellar.Btn_Open}\n"
    "        Back: {size: [60, 60], click: Btn_Close}\n";
// Going further in is no way out.
constexpr const char* kHallWithoutBack =
    "    Hall:\n      PanelBase: {}\n      children:\n        ToCellar: {size: [60, 60], click: Cellar.Btn_Open}\n";
constexpr const char* kCellar =
    "    Cellar:\n      PanelBase: {}\n      children:\n        Back: {size: [60, 60], click: Btn_Close}\n";
constexpr const char* kLoft =
    "    Loft:\n      PanelBase: {}\n      children:\n        Back: {size: [60, 60], click: Btn_Close}\n";
constexpr const char* kCloseUp =
    "    Drawer:\n      PopBase: {}\n      children:\n        Shut: {size: [60, 60], click: Btn_Close}\n";

TEST_F(PackerTest, RefusesARoomThatNothingOpensThatTrapsThePlayerOrThatOpensBehindItsDoor) {
  // The scenes below use PanelBase and PopBase, so the game's component types are registered for
  // them.
  engine::Types types;
  RegisterComponentTypes(types);
  // MainPanel needs nothing to open it. Every other room must be opened by some node, offer a way
  // out and be listed after the room that opens it.
  const std::pair<std::string, std::string> cases[] = {
      {Scene({kStreet, kHall, kCellar}), ""},
      {Scene({kStreet, kHall, kCellar, kLoft}), ":16: nothing opens Loft"},
      {Scene({kStreet, kHall, kCellar, kCloseUp}), ":16: nothing opens Drawer"},
      {Scene({kStreet, kHallWithoutBack, kCellar}), ":7: the player cannot leave Hall"},
      {Scene({kStreet, kCellar, kHall}), ":7: Cellar is listed before Hall, which opens it"},
  };
  for (const auto& [yaml, problem] : cases) {
    const std::string problems = Pack(yaml, types);
    if (problem.empty()) {
      EXPECT_EQ(problems, "");
    } else {
      EXPECT_THAT(problems, HasSubstr("content/case02/templates/scene.yaml" + problem)) << yaml;
      // One mistake must give one problem, with no further complaints following from it.
      EXPECT_EQ(std::ranges::count(problems, '\n'), 1) << problems;
    }
  }
}

}  // namespace
