/*
 * Loads asset bundles through the manager and its static front, from a content folder of the
 * test's own and from a local server. Tests pack small bundles, initialise the manager, start
 * loads and run frames until nothing is loading. Callbacks append letters to one string, which
 * therefore shows both which of them ran and in what order. The download tests add a server that
 * can answer badly a set number of times and counts its requests.
 */
#include <atomic>

#include "core/assets/asset_bundle_manager.h"
#include "core/assets/asset_config.h"
#include "core/assets/load_operation.h"
#include "core/settings.h"
#include "engine/bundles/bundle_format.h"
#include "platform/zip.h"
#include "support/core_fixture.h"

namespace {

using engine::TextAsset;
using platform::LogLevel;
using QuorVia::Asset::Asset;
using QuorVia::Asset::AssetConfig;
using Kind = AssetConfig::AssetRequestEnum;
using Names = std::vector<std::string>;

const std::string kMd5(32, 'a');

// The packed built-in resources, with bundles of the test's own.
class Assets : public CoreFixture {
 protected:
  // The resources are copied from the old content folder before the path is switched, and the
  // restart makes the game read the new one. Bundles packed later then never touch the shared
  // content.
  Assets() {
    const std::string resources = "/" + std::string(engine::bundle_format::kResourcesFile);
    platform::CreateFolders(root / "content");
    platform::CopyFile(folders.content + resources, root / "content" + resources);
    folders.content = root / "content";
    Restart();
  }

  // A bundle with one text.
  void Pack(const std::string& file, const std::string& asset = "note", const std::string& text = "tide") {
    platform::WriteZip(folders.content + "/" + file,
                       {{std::string(engine::bundle_format::kIndex), "{}"},
                        {std::string(engine::bundle_format::kFolder<TextAsset>) + asset, text}});
  }
  void Init() {
    const engine::TaskHandle task = engine::StartGlobalRoutine(Manager().Init());
    RunUntil([&] { return !task.IsRunning(); });
  }
  void Finish() {
    EXPECT_TRUE(RunUntil([] { return !Asset::IsAnyLoading(); }));
  }
  // The bundle's text "note" once it has loaded, or "failed".
  std::string Fetch(const std::string& bundle) {
    // Stays as it is if neither callback runs, which tells silence from failure. Both callbacks
    // write to this local, so the loading must finish before the return.
    std::string result = "no answer";
    Asset::LoadABAsync(
        bundle, [&] { result = Asset::LoadAsset<TextAsset>(bundle, "note")->text; }, [&] { result = "failed"; });
    Finish();
    return result;
  }
  // By custom 'x' marks a callback that must not run, so no expected string contains it.
  engine::Action Note(char letter) {
    return [this, letter] { heard += letter; };
  }
  static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

  std::string heard;
};

TEST_F(Assets, LoadsOfOneBundleShareARequestAndCallBackInOrder) {
  Pack("Linux/sounds");
  Asset::LoadABAsync("sounds", Note('x'));
  EXPECT_EQ(Host().http.MaxConnectionsPerHost(), 0);
  Init();
  EXPECT_EQ(Host().http.MaxConnectionsPerHost(), 200);
  Asset::LoadABAsync("Sounds", Note('a'), Note('x'));
  Asset::LoadABAsync("SOUNDS", Note('b'));
  // No frame has run since the two loads, and unloading here does not take their callbacks away: a
  // and b are still heard.
  Asset::Unload("sounds", true);
  EXPECT_EQ(Asset::GetLoadedABNames(), Names{"sounds"});
  Finish();
  // The bundle is there already, so this callback runs within the call, and the next line can
  // check it without a frame between.
  Asset::LoadABAsync("sounds", Note('c'));
  EXPECT_EQ(heard, "abc");

  Asset::Unload("sounds", true);
  EXPECT_FALSE(Asset::HasAb("sounds"));
}

TEST_F(Assets, AListCompletesOnceOrFailsOnce) {
  Pack("Linux/a");
  Pack("Linux/b");
  platform::ReplaceFile(folders.content + "/Linux/broken", "rubbish");
  Init();
  Manager().LoadABAsync(Names{""}, Note('e'));
  Manager().LoadABAsync(Names{"a", "", "b"}, Note('d'), Note('x'));
  // Two names fail, yet the list answers with a single f, while the log gets two errors.
  Manager().LoadABAsync(Names{"a", "missing", "broken"}, Note('x'), Note('f'));
  Finish();
  EXPECT_EQ(heard, "edf");
  EXPECT_EQ(Logged("未能加载成功!", LogLevel::kError), 2);
}

TEST_F(Assets, AMissionsBundleComesAfterItsDependenciesAndStays) {
  // Maps a bundle to those it needs. The prefabs reach the font only through mission3, so
  // dependencies of dependencies must load too; "lost" is listed but has no file.
  Pack("Linux/linux", "AssetBundleManifest", R"({"mission3prefabs":["mission3"],"mission3":["font"],"lost":[]})");
  Pack("Linux/font", "face");
  Pack("Linux/mission3");
  Pack("Linux/mission3prefabs", "scene");
  Init();
  Manager().LoadABAsync("mission3prefabs",
                        [&] { heard += Asset::HasAb("mission3") && Asset::HasAb("font") ? 'a' : 'x'; });
  Finish();
  Manager().UnloadMission();
  Manager().LoadABAsync("mission3prefabs", Note('b'));
  Manager().LoadABAsync("lost", Note('x'), Note('f'));
  Finish();
  EXPECT_EQ(heard, "abf");

  EXPECT_TRUE(Manager().LoadAsset<TextAsset>(MissionName::Mission3, "note"));
  // No sounds bundle was packed, and the text is in mission3prefabs, so a lookup under a bundle
  // that isn't loaded can still find an asset elsewhere. It must also match the type: the sprite
  // isn't found, and the two lookups log one error between them.
  EXPECT_TRUE(Manager().LoadAsset<TextAsset>(AssetBundleNames::sounds, "scene"));
  EXPECT_FALSE(Manager().LoadAsset<engine::Sprite>(AssetBundleNames::sounds, "scene"));
  EXPECT_EQ(Logged("==AB 资源[sounds]还未加载!", LogLevel::kError), 1);
}

TEST_F(Assets, AMissingManifestFailsTheLoad) {
  Init();
  Manager().LoadABAsync("mission1prefabs", Note('x'), Note('a'));
  Finish();
  // Now the manifest's bundle exists but holds only a note, which must fail the load just as the
  // absent file did.
  Pack("Linux/linux");
  Manager().LoadABAsync("mission1prefabs", Note('x'), Note('b'));
  Finish();
  EXPECT_EQ(heard, "ab");
}

TEST_F(Assets, WaitingOnABundleThatFailsComesToAnEnd) {
  Init();
  Asset::LoadABAsync("missing", {});
  auto* image = engine::Node::Create("Clue")->Add<engine::Image>();
  Asset::LoadAssetAsync("missing", "1001", image);
  Manager().LoadAssetAsync<TextAsset>("missing", "note", [&](auto) { heard += 'x'; });
  const engine::TaskHandle waiting = engine::StartGlobalRoutine(Asset::LoadAb("missing"));
  Step(5);
  // The image is given a fallback sprite when its bundle fails, whereas the asset callback above
  // is not called at all.
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name, "QuorViaMask_a");
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Assets, TheTableNamesFilesByTheirMd5) {
  // Empty and malformed entries are skipped. Two entries name a_b, and only the later one's file
  // is packed, so the later must win. The name has an underscore of its own, so the MD5 is what
  // follows the last one.
  Settings::Override("abmd5", ",a_b_" + std::string(32, '0') + ",,malformed,a_b_" + kMd5 + ",");
  Pack("Linux/a_b_" + kMd5);
  Init();
  EXPECT_EQ(AssetConfig::Get().ABNameMap.size(), 1U);
  EXPECT_EQ(Fetch("a_b"), "tide");
}

TEST_F(Assets, AnAppBundleBuildReadsOnlyItsPack) {
  Pack("Linux/sounds");
  for (const std::string expected : {"failed", "from the pack"}) {
    Restart();
    Settings::Override("BuildSet", R"({"isAppBundle":true})");
    Init();
    EXPECT_EQ(Fetch("sounds"), expected);
    // Packed at the end of the pass, so the first round finds only the file under Linux, which
    // this build must ignore, and the second finds the pack.
    Pack("pack/sounds", "note", "from the pack");
  }
}

TEST_F(Assets, LoadOperationsEndOnTheNextFrame) {
  using namespace QuorVia::Asset;
  Pack("bundle");
  LoadAssetOperation asset(AssetRead::Start<TextAsset>(engine::Bundle::Open(folders.content + "/bundle"), "note"));
  LoadLevelOperation level("Device/Progress", LoadLevelOperation::LoadMode::Single, Note('l'));
  // An operation reports true while it is under way. Both must still be so before a frame has run,
  // and both must have ended after one.
  EXPECT_TRUE(asset.MoveNext() && level.MoveNext());
  Step();
  EXPECT_FALSE(asset.MoveNext() || level.MoveNext());
  EXPECT_TRUE(asset.GetAsset<TextAsset>());
  EXPECT_FALSE(asset.GetAsset<engine::Sprite>());
  EXPECT_EQ(heard, "l");
}

class Downloads : public Assets {
 protected:
  // Answers rubbish that many times, then a bundle.
  void Serve(int failures) {
    Pack("served", "note", "downloaded");
    *asked = 0;
    // The handler owns copies of the bytes and a share of the counter, so it doesn't depend on the
    // fixture's members. With three failures, requests 1 to 3 get rubbish and the fourth gets the
    // bundle.
    server.Route("GET", "/StreamingAssets/Linux/*",
                 [=, asked = asked, bytes = *platform::ReadFile(folders.content + "/served")](const local::Request&) {
                   return local::Reply{.body = ++*asked <= failures ? "rubbish" : bytes};
                 });
  }
  void Begin(Kind kind, const std::string& md5) {
    Restart();
    // The kind, address and table must be set between the restart and Init, which works from them.
    AssetConfig::Get().requestType = kind;
    AssetConfig::Get().cdnUrl_AppRemote = server.Address();
    Settings::Override("abmd5", "sounds_" + md5);
    Init();
  }

  const std::shared_ptr<std::atomic<int>> asked = std::make_shared<std::atomic<int>>(0);
};

TEST_F(Downloads, AreRetriedWithinTheirBudgetAndCachedUntilTheMd5Changes) {
  for (const auto& [kind, attempts] : {std::pair(Kind::Remote, 2), std::pair(Kind::Webgl, 4)}) {
    // One failure more than the budget. For Remote, requests 1 and 2 use up the first fetch; the
    // second fetch gets rubbish once more and then the bundle, which shows that each fetch has a
    // budget of its own.
    Serve(attempts + 1);
    Begin(kind, kMd5);
    EXPECT_EQ(Fetch("sounds"), "failed");
    EXPECT_EQ(*asked, attempts);
    EXPECT_EQ(Fetch("sounds"), "downloaded");

    Serve(0);
    Begin(kind, kMd5);
    EXPECT_EQ(Fetch("sounds"), "downloaded");
    EXPECT_EQ(*asked, 0);
    // A new MD5 in the table makes the cached copy stale, so exactly one request goes out.
    Begin(kind, std::string(32, 'b'));
    EXPECT_EQ(Fetch("sounds"), "downloaded");
    EXPECT_EQ(*asked, 1);
  }
}

TEST_F(Downloads, TakeThreeSlotsAtATime) {
  Serve(0);
  Begin(Kind::Remote, kMd5);
  int running = 0;
  int most = 0;
  Asset::OnShowResLoad() = [&](bool) { most = std::max(most, ++running); };
  // A request hands its slot on before it reports its own end.
  Asset::OnHideResLoad() = [&](bool) { --running; };
  Asset::LoadABAsync(Names{"a", "b", "c", "d", "e", "f"}, Note('d'));
  EXPECT_EQ(running, 3);
  Finish();
  // Three slots, yet four at the peak: the next request starts while the one that gave up its slot
  // still counts as running.
  EXPECT_EQ(most, 4);
  EXPECT_EQ(heard, "d");

  Asset::DeleteCacheAB("a", true);
  EXPECT_EQ(Fetch("a"), "downloaded");
  // Six requests for the list and one more for "a", whose cached copy was deleted.
  EXPECT_EQ(*asked, 7);
}

}  // namespace
