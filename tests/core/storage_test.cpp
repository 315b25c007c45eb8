/*
 * Checks how files, JSON, settings, SQL values and key-value data are written and read back, and
 * what is logged when that fails. The tests work in the fixture's save folder and compare what the
 * code under test returns with the raw bytes that ReadSave sees. Counting entries with Logged
 * tells a failure that returns an empty value from a plain absence. SqlMgr and KvDataConfig are
 * reached through static accessors, so a test calls Init or assigns the config before it relies on
 * them.
 */
#include <filesystem>

#include "core/build_setting.h"
#include "core/clone.h"
#include "core/serialization.h"
#include "core/settings.h"
#include "core/storage/file_util.h"
#include "core/storage/kv_data.h"
#include "core/storage/sql_data.h"
#include "support/core_fixture.h"

namespace {

using namespace QuorVia::Core;
using platform::FileExists;
using platform::LogLevel;
using Storage = CoreFixture;
using Dictionary = SerializationDictionary<std::string, std::string>;

// The default text tells a field that was left alone from one that was read as empty.
struct Note {
  std::string text = "blank";
  std::vector<int> pages;

  void JsonFields(auto& field) {
    field("text", text);
    field("pages", pages);
  }
};

TEST_F(Storage, TextFilesAndTheirByteOrderMarks) {
  ASSERT_TRUE(FileUtil::WriteFile("new/note", "tide"));
  EXPECT_EQ(ReadSave("new/note"), "tide");
  // FileUtils, with an s, puts the bytes EF BB BF before the text, and FileUtil does not. ReadFile
  // drops them, so both files read as "tide".
  ASSERT_TRUE(FileUtils::WriteFile("marked", "tide"));
  EXPECT_EQ(ReadSave("marked"), "\xEF\xBB\xBFtide");
  EXPECT_EQ(FileUtil::ReadFile("marked"), "tide");
  EXPECT_EQ(FileUtil::ReadFile("missing"), "");
  EXPECT_EQ(Logged("", LogLevel::kWarning), 0);

  std::string error;
  // The failure is reported twice: through the error text and as one warning with the same words.
  EXPECT_FALSE(FileUtil::WriteFileByPath("bare-name", "tide", &error));
  EXPECT_EQ(Logged(error, LogLevel::kWarning), 1);
}

TEST_F(Storage, DeletingSparesAndroidResourcesAndWhatLinksPointTo) {
  for (const char* name : {"outside/kept", "tree/file", "tree/res/a", "tree/Android/res/kept", "tree/Android/lib/a"}) {
    WriteSave(name, "x");
  }
  const std::string tree = folders.saves + "/tree";
  std::filesystem::create_directory_symlink(folders.saves + "/outside", tree + "/link");

  // With false the subfolders are left alone: tree/file goes and tree/res/a stays.
  FileUtil::DeleteDirAllFiles(tree, false);
  EXPECT_FALSE(FileExists(tree + "/file"));
  EXPECT_TRUE(FileExists(tree + "/res/a"));
  FileUtil::DeleteDirectory(tree);
  // One entry is left at both levels: Android in the tree, and res in Android. The plain res
  // folder, Android/lib and the link are gone.
  EXPECT_EQ(platform::ListFolder(tree).size(), 1U);
  EXPECT_EQ(platform::ListFolder(tree + "/Android").size(), 1U);
  EXPECT_EQ(ReadSave("tree/Android/res/kept"), "x");
  FileUtil::DeleteDirectory(tree, true);
  EXPECT_FALSE(platform::FolderExists(tree));
  // The link was removed without being followed, or this file would have gone with it.
  EXPECT_EQ(ReadSave("outside/kept"), "x");
}

TEST_F(Storage, CopyingFoldersAndFiles) {
  WriteSave("from/a", "1");
  WriteSave("from/inner/b", "2");
  const std::string from = folders.saves + "/from";
  FileUtil::CopyFolder(from, folders.saves + "/flat", false);
  EXPECT_EQ(platform::ListFolder(folders.saves + "/flat").size(), 1U);
  FileUtil::CopyDir(from, folders.saves + "/deep");
  EXPECT_EQ(ReadSave("deep/inner/b"), "2");

  // With false an existing target is refused by throwing, and b keeps its "2".
  EXPECT_THROW(FileUtil::CopyFile(from + "/a", from + "/inner/b", false), std::runtime_error);
  EXPECT_EQ(ReadSave("from/inner/b"), "2");
  FileUtil::CopyDir(root / "missing", root / "to");
  EXPECT_EQ(Logged("无法复制!"), 1);
}

TEST_F(Storage, JsonKeepsOrderAndDefaultsAndNamesTheFileOfAFailure) {
  // The length is given because a bare literal would end at the null character, which must survive
  // both JSON and cloning.
  const Note note{std::string("a\0", 2), {1}};
  EXPECT_EQ(JsonUtil::ToJson(note, true, "", true), R"({"text":"a\u0000","pages":[1]})");
  EXPECT_THAT(JsonUtil::ToJson(note, true), testing::HasSubstr("\n"));
  // Neither a null nor an unknown key is an error; the null leaves the default in place.
  EXPECT_EQ(JsonUtil::FromJson<Note>(R"({"text":null,"other":1})")->text, "blank");
  EXPECT_EQ(KelvoExtensions::CloneObj(note)->text, note.text);

  // A cut-off text, an array instead of an object and a field of the wrong type: three failures,
  // three log entries that carry the name.
  for (const char* broken : {"{", "[]", R"({"pages":"x"})"}) EXPECT_FALSE(JsonUtil::FromJson<Note>(broken, "Notes"));
  EXPECT_EQ(Logged("Notes-----json"), 3);
  EXPECT_FALSE(JsonUtil::FromJson<Note>(""));
  EXPECT_EQ(JsonUtil::ToJson(static_cast<const Note*>(nullptr)), "");
  EXPECT_EQ(Logged("is NULL", LogLevel::kWarning), 2);
  // The byte FF never occurs in UTF-8. Writing it throws, whereas a failed read logs and returns
  // nothing.
  EXPECT_THAT([] { JsonUtil::ToJson(Note{"\xFF"}, false, "Notes"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("[Notes]--")));
}

TEST_F(Storage, DictionariesAreStoredAsTwoListsInTheOrderOfInsertion) {
  OrderedMap<std::string, std::string> flags{{"z", "1"}, {"gone", "0"}, {"a", "2"}};
  flags.erase("gone");
  // Changing a value keeps its place and erasing leaves no gap, hence z, a with 1, 3.
  flags["a"] = "3";
  const std::string json = JsonUtil::ToJson(Dictionary(flags));
  EXPECT_EQ(json, R"({"keys":["z","a"],"values":["1","3"]})");
  EXPECT_EQ(JsonUtil::FromJson<Dictionary>(json)->ToDictionary(), flags);
  // Pairing stops at the shorter list, so two keys with one value give one entry. A repeated key
  // fails the whole read.
  EXPECT_EQ(JsonUtil::FromJson<Dictionary>(R"({"keys":["a","b"],"values":["1"]})")->ToDictionary().size(), 1U);
  EXPECT_FALSE(JsonUtil::FromJson<Dictionary>(R"({"keys":["a","a"],"values":["1","2"]})"));
  EXPECT_EQ(JsonUtil::ToJson(SerializationList<int>({4})), R"({"target":[4]})");
}

TEST_F(Storage, BuildSettingsFallBackOnARelease) {
  EXPECT_EQ(BuildSetting::PrivacyUrl(), server.Address() + "/privacy");
  // Absent and broken settings count as a release, and so does 499; 500 turns the developer mode
  // on.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false}, {"{broken", false}, {R"({"db":499})", false}, {R"({"db":500})", true}};
  for (const auto& [text, developer] : cases) {
    Restart();
    Settings::Override("BuildSet", text);
    EXPECT_EQ(BuildSetting::IsDB(), developer);
    EXPECT_EQ(BuildSetting::PrivacyUrl(), "");
  }
}

TEST_F(Storage, SqlValuesOfEveryTypeSurviveReopening) {
  SqlMgr& store = SqlMgr::Instance();
  // Written before Init, this value is not kept: HasKey denies it further down.
  store.SetInt("closed", 1);
  store.Init();
  // Used as both key and value, this text would end the statement if it were pasted into the SQL
  // instead of passed as data.
  const std::string hostile = "'); DROP TABLE data; --";
  store.SetString(hostile, hostile);
  store.SetLong("long", 1LL << 60);
  store.SetFloat("float", 2.5F);
  store.SetInt("retyped", 7);
  store.SetString("retyped", "seven");
  store.SetInt("deleted", 1);
  store.DeleteValue({"deleted"});

  store.Init();
  EXPECT_EQ(store.GetString(hostile), hostile);
  EXPECT_EQ(store.GetLong("long"), 1LL << 60);
  // A value outside the range of an int gives the default, while 2.5 below is cut to 2.
  EXPECT_EQ(store.GetInt("long", -1), -1);
  EXPECT_EQ(store.GetFloat("float"), 2.5F);
  EXPECT_EQ(store.GetInt("float"), 2);
  EXPECT_EQ(store.GetString("retyped"), "seven");
  EXPECT_EQ(store.GetInt("retyped", -1), -1);
  EXPECT_FALSE(store.HasKey("closed") || store.HasKey("deleted"));
  EXPECT_EQ(Logged("SqlData"), 0);

  // The four rows are the hostile key, long, float and retyped; a second write under one key
  // replaces the row, type included.
  EXPECT_EQ(SqlData().SQL_Select("key").rows.size(), 4U);
  EXPECT_FALSE(SqlData().SQL_Select("name FROM sqlite_master --"));
}

TEST_F(Storage, SqlStartsFromItsSeedOnceAndOutlivesABrokenFile) {
  SqlMgr& store = SqlMgr::Instance();
  store.Init();
  store.SetInt("n", 1);
  store.Clear();
  // The filled database takes the place of the seed, so the next Init finds no data.db and starts
  // from a seed in which n is 1.
  platform::MovePath(folders.saves + "/quorvia/db/data.db", folders.saves + "/quorvia/quorvia.db");
  store.Init();
  EXPECT_EQ(store.GetInt("n"), 1);
  store.SetInt("n", 2);
  // Now data.db exists, so the seed is not used again and n stays 2.
  store.Init();
  EXPECT_EQ(store.GetInt("n"), 2);

  // These bytes are no SQLite database. Values can still be set and read, and the failing
  // statements end up as warnings.
  WriteSave("quorvia/db/data.db", std::string(500, 'x'));
  store.Init();
  store.SetInt("n", 3);
  EXPECT_EQ(store.GetInt("n"), 3);
  EXPECT_GT(Logged("==[SqlData ExecuteNonQuery]==:  ", LogLevel::kWarning), 0);
}

TEST_F(Storage, KvDataReadsTheFirstStoreThatHasSomethingToSay) {
  KvData::SetInt("n", 1);
  // Without a configured path the write and the read log one error apiece, and the read returns
  // its default.
  EXPECT_EQ(KvData::GetInt("n", 9), 9);
  EXPECT_EQ(Logged("未配置存档路径", LogLevel::kError), 2);

  using enum KvDataSaveType;
  SqlMgr::Instance().Init();
  KvDataConfig& config = KvDataConfig::Get() = {File, root / "kv"};
  KvData::SetString("k", "file");
  // HasKey is false although the file store has just been given k.
  EXPECT_FALSE(KvData::HasKey("k"));
  // The reference is to the live config, so each change sends the next write to another store.
  config.saveType = Sql;
  KvData::SetString("k", "sql");
  config.saveType = PreferencesStore;
  KvData::SetString("k", "preferences");
  KvData::SetString("note", R"({"text":"tide"})");

  config.saveType = File | Sql | PreferencesStore;
  EXPECT_EQ(KvData::GetString("k"), "file");
  // A value equal to the caller's default counts as nothing found, so the search passes the file
  // and stops at SQL.
  EXPECT_EQ(KvData::GetString("k", "file"), "sql");
  // The text "file" reads as the number 0, which differs from the default 9 and so ends the
  // search.
  EXPECT_EQ(KvData::GetInt("k", 9), 0);
  EXPECT_EQ(KvData::GetString<Note>("note")->text, "tide");
}

}  // namespace
