/*
 * Tests asynchronous packing and unpacking against the zip and unzip commands and against archives
 * written entry by entry. The helpers of the fixture start a job, run the engine until its
 * callback has answered and hand back the result as a plain value. Unpacking goes to the "out"
 * folder below the saves, where the tests then count and read what arrived.
 */
#include "sdk/zip_helper.h"

#include "platform/process.h"
#include "platform/zip.h"
#include "support/core_fixture.h"

namespace {

using Q_SDK::ZipHelper;
using namespace std::string_literals;

class Zips : public CoreFixture {
 protected:
  // The failure's message; empty for a success.
  std::string UnZip(const std::string& archive, const std::string& filter = "") {
    // Empty text means success, so a callback that never came needs a state of its own; it ends as
    // "no answer" and fails the caller's comparison.
    std::optional<std::string> message;
    ZipHelper::AsyncUnZip(
        archive, folders.saves + "/out",
        [&](bool ok, const std::string& text) {
          EXPECT_EQ(ok, text.empty());
          message = text;
        },
        filter);
    RunUntil([&] { return message.has_value(); });
    return message.value_or("no answer");
  }
  bool Zip(const std::string& folder, const std::string& archive) {
    std::optional<bool> result;
    ZipHelper::AsyncZip(folder, archive, [&](bool ok) { result = ok; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(false);
  }
  size_t Extracted() { return platform::ListFolder(folders.saves + "/out").size(); }

  const std::string archive = root / "archive.zip";
};

TEST_F(Zips, UnpacksWhatTheZipCommandMade) {
  // The folder __MACOSX, .DS_Store and the name containing ".zip" are left out, and the file
  // Android is unpacked as ZipAndroid. That leaves Setting, deep and Android at the top.
  for (const char* name :
       {"Setting", "deep/证据", "Android/Android", "__MACOSX/x", "deep/.DS_Store", "notes.zip.txt"}) {
    WriteSave(std::string("in/") + name, std::string(5000, 'x') + name);
  }
  // An existing file has to be overwritten.
  WriteSave("out/Setting", "old");
  ASSERT_TRUE(platform::RunProgram({"env", "-C", folders.saves + "/in", "zip", "-r", archive, "."}));

  EXPECT_EQ(UnZip(archive), "");
  EXPECT_EQ(ReadSave("out/Setting"), ReadSave("in/Setting"));
  EXPECT_EQ(ReadSave("out/deep/证据"), ReadSave("in/deep/证据"));
  EXPECT_EQ(ReadSave("out/Android/ZipAndroid"), ReadSave("in/Android/Android"));
  EXPECT_EQ(Extracted(), 3U);
  EXPECT_EQ(platform::ListFolder(folders.saves + "/out/deep").size(), 1U);
}

TEST_F(Zips, OursPassesUnzipsTest) {
  for (const char* name : {"save/Setting", "save/quorvia/quorvia.data", "save/.DS_Store"}) WriteSave(name, name);
  // With no archive name the result lands beside the folder, as save.zip, despite the trailing
  // slash.
  ASSERT_TRUE(Zip(folders.saves + "/save/", ""));
  const std::string made = folders.saves + "/save.zip";
  EXPECT_TRUE(platform::RunProgram({"unzip", "-t", made}));
  // The listing shows that folders get no entries of their own and that .DS_Store is skipped.
  EXPECT_EQ(platform::RunProgram({"unzip", "-Z1", made}).output, "Setting\nquorvia/quorvia.data\n");

  platform::CreateFolders(root / "empty");
  ASSERT_TRUE(Zip(root / "empty", archive));
  EXPECT_EQ(UnZip(archive), "");
  EXPECT_FALSE(Zip("", archive));
  EXPECT_FALSE(Zip(root / "missing", archive));
}

TEST_F(Zips, AnEntryThatLeavesTheFolderFailsBeforeAnythingIsWritten) {
  // The harmless "first" precedes each bad name and still must not appear, so all names have to be
  // checked before the first write. From "out", "../evil" would land in the saves as "evil".
  for (const std::string& name : {std::string("../evil"), std::string("a/../../evil"), folders.saves + "/evil"}) {
    platform::WriteZip(archive, {{"first", "x"}, {name, "x"}});
    EXPECT_THAT(UnZip(archive), testing::HasSubstr("leaves the target folder")) << name;
    EXPECT_EQ(ReadSave("evil"), "<missing>");
    EXPECT_EQ(Extracted(), 0U);
  }
}

TEST_F(Zips, AMissingOrCutArchiveIsALoggedFailure) {
  EXPECT_NE(UnZip(archive), "");
  platform::WriteZip(archive, {{"first", "x"}});
  // A zip keeps its directory at the end, so cutting it after 50 bytes leaves an entry that cannot
  // be looked up.
  platform::ReplaceFile(archive, platform::ReadFile(archive)->substr(0, 50));
  EXPECT_NE(UnZip(archive), "");
  EXPECT_EQ(Logged("==解压错误:", platform::LogLevel::kError), 2);
}

TEST_F(Zips, TwoAtOnceKeepTheirOwnPathsAndCallbacks) {
  platform::WriteZip(archive, {{"Setting", std::string(5000, 'a')}});
  std::vector<std::string> heard;
  for (const char* folder : {"one", "two"}) {
    // The folder is captured by value because the callback runs after the loop variable has moved
    // on.
    ZipHelper::AsyncUnZip(archive, folders.saves + "/" + folder, [&heard, folder](bool ok, const std::string&) {
      heard.push_back(folder + (ok ? ""s : "!"));
    });
  }
  ZipHelper::AsyncUnZip(root / "missing.zip", folders.saves + "/three",
                        [&](bool ok, const std::string&) { heard.push_back(ok ? "three" : "three!"); });
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
  EXPECT_THAT(heard, testing::UnorderedElementsAre("one", "two", "three!"));
  for (const char* folder : {"one/Setting", "two/Setting"}) EXPECT_EQ(ReadSave(folder), std::string(5000, 'a'));
  EXPECT_EQ(Logged("==解压错误:", platform::LogLevel::kError), 1);
}

TEST_F(Zips, AFilterPicksEntriesUntilOneMatchesOnlyByItsFolder) {
  platform::WriteZip(archive, {{"Guide", "x"}, {"Mission1", "x"}, {"Mission2/Clues", "x"}, {"Mission3", "x"}});
  // Guide does not match and is skipped. Mission2/Clues matches by its folder alone; it is still
  // unpacked, but it ends the run, so Mission3 is never reached.
  EXPECT_EQ(UnZip(archive, "Mission"), "");
  EXPECT_EQ(ReadSave("out/Mission2/Clues"), "x");
  EXPECT_EQ(Extracted(), 2U);
}

}  // namespace
