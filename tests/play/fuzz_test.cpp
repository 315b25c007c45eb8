// Damaged input must never crash or hang the game. Each run of a test takes the next seed, so a longer search is
//   casebook-tests --gtest_filter='Fuzz*' --gtest_repeat=200

#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "core/storage/file_manager.h"
#include "drive/solve/player.h"
#include "engine/bundles/bundle.h"
#include "engine/scene/template.h"
#include "platform/drawing/bitmap.h"
#include "platform/files.h"
#include "platform/painter.h"
#include "platform/zip.h"
#include "sdk/servertime/http_time_client.h"
#include "sdk/servertime/ntp_time_client.h"
#include "sdk/zip_helper.h"
#include "support/game_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Each test starts from good input, damages it with the seeded generator and feeds it to the real
// loaders. Loaders may refuse the input, but they must return, and a few limits must hold whatever
// the damage.
class Fuzz : public GameFixture {
 protected:
  // Errors are the right answer here.
  ~Fuzz() override {
    // The game stops first, so that errors logged while it shuts down are taken too.
    Stop();
    TakeErrors();
  }

  static unsigned NextSeed() {
    // Static, so the counts outlive the fixture, which is built anew for each run under
    // --gtest_repeat. Seeds start at 1 and are kept by test name, so running other tests does not
    // shift them.
    static std::map<std::string, unsigned> runs;
    return ++runs[testing::UnitTest::GetInstance()->current_test_info()->name()];
  }
  // The count must not be zero, as the remainder would then be undefined.
  std::size_t Below(std::size_t count) { return random() % count; }

  std::string WithDamagedBytes(std::string bytes) {
    // One to four edits. A cut at position 0 empties the string, and the loop must end there
    // because Below(0) is not allowed.
    for (std::size_t edits = 1 + Below(4); edits > 0 && !bytes.empty(); --edits) {
      const std::size_t at = Below(bytes.size());
      const std::size_t kind = Below(8);
      // One edit in eight cuts the tail off, one repeats up to 31 bytes from elsewhere in the
      // string, and the other six overwrite a single byte.
      if (kind == 0) {
        bytes.resize(at);
      } else if (kind == 1) {
        bytes.insert(at, bytes.substr(Below(bytes.size()), Below(32)));
      } else {
        bytes[at] = static_cast<char>(random());
      }
    }
    return bytes;
  }

  // Still JSON, but with a few values that no writer of ours would make.
  std::string WithOddValues(const std::string& text) {
    static const Json kOddities = Json::parse(
        R"([null, true, -1, 0, 7, 2147483647, -9223372036854775808, 9223372036854775807, 1e300, "", "-1", "11", "x;;",
            "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808", "R1103", "G1003", "..", [], [null], {}])");
    Json json = Json::parse(text, nullptr, false);
    // Text that is not JSON comes back unchanged, as happens to the QQVideo reply below, which
    // begins with an assignment.
    if (json.is_discarded()) return text;
    for (std::size_t edits = 1 + Below(3); edits > 0; --edits) {
      Json* value = &json;
      // Walks down from the root through random children and stops at a plain value, at an empty
      // container, or with a chance of 1 in 12 at each level. A whole branch, or even the whole
      // document, may therefore be replaced.
      while (value->is_structured() && !value->empty() && Below(12) != 0) {
        value = &*std::next(value->begin(), static_cast<std::ptrdiff_t>(Below(value->size())));
      }
      *value = kOddities[Below(kOddities.size())];
    }
    return json.dump();
  }

  std::mt19937 random{NextSeed()};
};

TEST_F(Fuzz, Saves) {
  Start();
  solve::Album album;
  // Between 400 and 699 taps, so that different seeds leave saves from different points of the
  // case.
  solve::Player(Game(), album).Solve(1, 400 + static_cast<int>(Below(300)));
  const std::string folder = options.game.folders.saves + "/";
  std::map<std::string, std::string> saves;
  for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
    if (!entry.is_folder) saves[entry.name] = FileManager::ReadFile(entry.name);
  }
  for (int round = 0; round < 6; ++round) {
    // The files are swapped while the game is stopped, so the next start loads them. Each round
    // begins from the undamaged copies in saves, so damage does not pile up.
    Stop();
    for (const auto& [name, text] : saves) {
      // Of eight fates, one damages bytes, three plant odd values and four restore the file whole,
      // which mixes good and bad files in one start.
      const std::size_t fate = Below(8);
      platform::ReplaceFile(folder + name,
                            fate == 0  ? WithDamagedBytes(text)
                            : fate < 4 ? WithOddValues(text)
                                       : text,
                            {.flush = false});
    }
    Start();
    try {
      solve::Player(Game(), album).Solve(1, 60);
    } catch (const std::exception&) {
      // Progress that has been tampered with may lead nowhere.
    }
    EXPECT_TRUE(Game().IsRunning());
  }
}

TEST_F(Fuzz, BundlesTemplatesAndPictures) {
  Start();
  Wait(2);
  const std::string folder = engine::DataFolder() + "/Linux/";
  const std::string archive = platform::ReadFile(folder + "mission1prefabs").value();
  for (int round = 0; round < 200; ++round) {
    // Many damaged archives do not open at all. For the rest, loading each template is the test
    // and the results are dropped.
    if (const auto bundle = engine::Bundle::FromBytes("fuzz", WithDamagedBytes(archive))) {
      for (const std::string& name : bundle->Names<engine::Template>()) bundle->Load<engine::Template>(name);
    }
  }

  // Only the loader is on trial: the checksum keeps such a template from ever being played.
  engine::Node* shelf = engine::Node::Create("Shelf");
  shelf->SetActive(false);
  const auto windows = engine::Bundle::Open(folder + "prefabs");
  const std::vector<std::string> names = windows->Names<engine::Template>();
  for (int round = 0; round < 60; ++round) {
    const std::string json = windows->Load<engine::Template>(names[Below(names.size())])->root.ToJson();
    // Odd values and not damaged bytes, because value() needs text that still parses.
    const engine::Template damaged{"Fuzz", engine::Value::FromJson(WithOddValues(json)).value()};
    // Each copy is destroyed before the next is made, so the shelf does not fill up.
    engine::DestroyImmediate(engine::Instantiate(std::make_shared<engine::Template>(damaged), shelf));
  }

  const auto pictures = engine::Bundle::Open(folder + "mission1");
  const std::vector<std::string> sprites = pictures->Names<engine::Sprite>();
  for (int round = 0; round < 30; ++round) {
    // The result is ignored: refusing the picture is as good as decoding it.
    platform::DecodePicture(
        WithDamagedBytes(pictures->Load<engine::Sprite>(sprites[Below(sprites.size())])->picture->read()));
  }
}

TEST_F(Fuzz, ArchivesStayInsideTheirFolder) {
  options.game.first_scene = "";
  Start();
  const platform::TemporaryFolder yard;
  // One changed byte turns these names into a way up: "./.x/d" becomes "./../d" when the x turns
  // into a dot.
  ASSERT_TRUE(platform::WriteZip(root / "good.zip",
                                 {{"Setting", std::string(300, 'a')}, {"a./.b/c", "x", false}, {"./.x/d", "y"}}));
  const std::string good = platform::ReadFile(root / "good.zip").value();
  for (int round = 0; round < 200; ++round) {
    platform::ReplaceFile(root / "bad.zip", WithDamagedBytes(good), {.flush = false});
    int answers = 0;
    // The callback must come exactly once, whether the archive is unpacked or refused.
    Q_SDK::ZipHelper::UnZip(root / "bad.zip", yard / "out", [&](bool, const std::string&) { ++answers; });
    EXPECT_EQ(answers, 1);
  }
  // All rounds share one yard, so a file that escaped in any of them would still lie beside "out"
  // and raise the count.
  EXPECT_EQ(platform::ListFolder(yard.Path()).size(), 1U);
}

TEST_F(Fuzz, TimeReplies) {
  options.game.first_scene = "";
  Start();
  const std::pair<const char*, const char*> replies[] = {
      {"Taobao", R"({"api":"a","v":"*","ret":["ok"],"data":{"t":"1760529600123"}})"},
      {"QQVideo", R"(QZOutputJson={"s":"o","t":1760529600,"ip":"-"};)"},
      {"Suning", R"({"api":"time","code":"1","currentTime":1760529600123,"msg":""})"},
      {"Quorvia", R"({"time":1760529600})"},
      {"Google", "1760529600.123"},
  };
  // Some replies give milliseconds: 1760529600123 has thirteen digits and must come down to
  // seconds to stay within ten. Damaged numbers have to be held to the same range.
  constexpr std::int64_t kTenDigits = 9'999'999'999;
  for (int round = 0; round < 400; ++round) {
    for (const auto& [kind, body] : replies) {
      const std::string damaged = round % 2 == 0 ? WithDamagedBytes(body) : WithOddValues(body);
      EXPECT_LE(std::abs(Q_SDK::HttpTimeClient::RequestParseTime::Parse(kind, damaged)), kTenDigits) << damaged;
    }
    // A plain NTP packet has 48 bytes. Damage may cut it shorter, so ReadTime must also cope with
    // missing bytes.
    EXPECT_LE(std::abs(Q_SDK::NTPTimeClient::RequestNtp::ReadTime(WithDamagedBytes(std::string(48, '\xEC')))),
              kTenDigits);
  }
}

}  // namespace
