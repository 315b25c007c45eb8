/*
 * Checks what is left on disk when storage work succeeds, is killed, runs out of room or meets
 * damaged data. Each test gets its own temporary folder from the Files fixture and usually reads
 * back through the same library that wrote. The disk test alters a limit and a signal handler of
 * the whole process and restores both before it checks anything. The archive test needs the unzip
 * program.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/database.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/process.h"
#include "platform/zip.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Files : public testing::Test {
 protected:
  static int Mode(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
  }

  TemporaryFolder folder;
  // Initialised from folder, so it must stay declared after it. The folders deep/er do not exist
  // at first, and ReplaceFile has to create them.
  std::string file = folder / "deep/er/file";
};

TEST_F(Files, AKilledWriterLeavesAWholeFile) {
  // The two versions differ in length and in every byte, so a cut or mixed file equals neither.
  const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  ASSERT_TRUE(ReplaceFile(file, versions[0]));
  for (int round = 1; round <= 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes the versions in turn until it is killed and so never runs on into the
      // parent's checks. Flushing guards against power loss, not against a killed process, so it
      // is skipped.
      for (int i = 0;; i ^= 1) ReplaceFile(file, versions[i], {.flush = false});
    }
    // From 0.3 to 6 ms, so that the kill lands at different points of a write.
    usleep(round * 300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const auto bytes = ReadFile(file);
    // Compared by hand, since EXPECT_EQ would print hundreds of thousands of letters on failure.
    ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]);
  }
}

TEST_F(Files, AFullDiskIsAnErrorAndKeepsTheOldFile) {
  ASSERT_TRUE(ReplaceFile(file, "old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{100, usual.rlim_max};
  // Going over the size limit raises SIGXFSZ, which would end the process by default. Ignored, it
  // lets the write fail with an error, as on a full disk. Only the soft limit is lowered, because
  // an unprivileged process could not raise the hard one again.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const Status status = ReplaceFile(file, std::string(5000, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(status.error, HasSubstr(file));
  EXPECT_EQ(ReadFile(file), "old");
  // Just the old file: no temporary file stays behind after the failure.
  EXPECT_EQ(ListFolder(folder / "deep/er").size(), 1U);
}

TEST_F(Files, RemovingATreeDoesNotFollowLinks) {
  ReplaceFile(file, "keep");
  CreateFolders(folder / "doomed");
  ASSERT_EQ(symlink((folder / "deep").c_str(), (folder / "doomed/link").c_str()), 0);
  // The link leads to a folder but must not be listed as one, or the removal would descend into
  // "deep" and delete the file there.
  EXPECT_FALSE(ListFolder(folder / "doomed").at(0).is_folder);
  EXPECT_TRUE(RemovePath(folder / "doomed"));
  EXPECT_FALSE(FolderExists(folder / "doomed"));
  EXPECT_EQ(ReadFile(file), "keep");
}

TEST_F(Files, ABoundedFileKeepsTheNewestLines) {
  // Each line has 4 bytes and the bound is 8. "six " does not fit after "one two ", so that pair
  // moves to ".1"; "end " then moves "six ten " there, replacing the older pair.
  for (const char* line : {"one ", "two ", "six ", "ten ", "end "}) ASSERT_TRUE(AppendToBoundedFile(file, line, 8));
  EXPECT_EQ(ReadFile(file + ".1"), "six ten ");
  EXPECT_EQ(ReadFile(file), "end ");
}

TEST_F(Files, TheDeviceKeyIsStableAndPrivate) {
  const std::string key = DeviceKey(folder.Path());
  EXPECT_EQ(DeviceKey(folder.Path()), key);
  // The key belongs to the folder, not to the machine.
  EXPECT_NE(DeviceKey(folder / "other"), key);
  EXPECT_EQ(Mode(folder / "device.key"), 0600);
}

TEST_F(Files, PreferencesKeepTheirValuesAndTypes) {
  {
    Preferences preferences(file);
    // The s suffix keeps the zero byte; a plain literal would end at it.
    preferences.SetString("name", "雨\0\""s);
    preferences.SetInt("gone", 1);
    preferences.SetInt("volume", 2);
    preferences.Save();
    // Changes made after Save must reach the file as well by the time the object is gone.
    preferences.SetFloat("volume", 2);
    preferences.DeleteKey("gone");
  }
  const Preferences again(file);
  EXPECT_EQ(again.GetString("name"), "雨\0\""s);
  EXPECT_EQ(again.GetFloat("volume"), 2);
  // The value was last set as a float, so reading it as an int gives the default although 2 is a
  // whole number.
  EXPECT_EQ(again.GetInt("volume", -1), -1);
  EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(Files, DamagedPreferencesAreReportedAndStartAfresh) {
  ReplaceFile(file, R"({"cut": 1)");
  const int errors = LoggedErrorCount();
  EXPECT_FALSE(Preferences(file).HasKey("cut"));
  EXPECT_EQ(LoggedErrorCount(), errors + 1);
}

TEST_F(Files, ArchivesRoundTripAndOtherProgramsReadThem) {
  ASSERT_TRUE(WriteZip(file, {{"图/a.txt", std::string(5000, 'a')}, {"empty", ""}, {"raw", "b\0c"s, false}}));
  EXPECT_TRUE(RunProgram({"unzip", "-t", file}));
  for (const auto& archive : {ZipReader::OpenFile(file), ZipReader::OpenMemory(*ReadFile(file))}) {
    ASSERT_TRUE(archive);
    EXPECT_THAT(archive->Names(), ElementsAre("图/a.txt", "empty", "raw"));
    EXPECT_EQ(archive->Read("图/a.txt"), std::string(5000, 'a'));
    EXPECT_EQ(archive->Read("empty"), "");
    EXPECT_EQ(archive->Read("raw"), "b\0c"s);
    EXPECT_FALSE(archive->Read("missing"));
    // 5000 bytes in pieces of 2048 take three steps, the last one short.
    ASSERT_TRUE(archive->Extract("图/a.txt", folder / "out/a.txt", 2048));
    EXPECT_EQ(ReadFile(folder / "out/a.txt"), std::string(5000, 'a'));
  }
  ASSERT_TRUE(WriteZipOfFiles(folder / "files.zip", {{"deep/a", folder / "out/a.txt"}}, kFixedZipTime));
  EXPECT_EQ(ZipReader::OpenFile(folder / "files.zip")->Read("deep/a"), std::string(5000, 'a'));
  // A missing source fails the whole archive, and the earlier one under that name must survive.
  EXPECT_FALSE(WriteZipOfFiles(folder / "files.zip", {{"gone", folder / "missing"}}, kFixedZipTime));
  EXPECT_TRUE(ZipReader::OpenFile(folder / "files.zip")->Contains("deep/a"));
  ASSERT_TRUE(WriteZip(file, {}));
  const auto empty = ZipReader::OpenFile(file);
  EXPECT_TRUE(empty && empty->Names().empty());
}

TEST_F(Files, DamagedArchivesAreRefused) {
  WriteZip(file, {{"note", "the butler", false}});
  std::string bytes = *ReadFile(file);
  // A zip file ends with its directory, so every shorter prefix, the empty one included, has lost
  // part of it.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(ZipReader::OpenMemory(bytes.substr(0, size)));
  // The entry is stored uncompressed, so its text can be found and turned into "cutler" while the
  // recorded checksum stays the same. The archive still opens; only reading the entry fails.
  bytes[bytes.find("butler")] = 'c';
  std::string error;
  EXPECT_FALSE(ZipReader::OpenMemory(bytes)->Read("note", &error));
  EXPECT_THAT(error, HasSubstr("note"));

  // Extracted in pieces, the entry fails its sum only at the end: the file it would replace is kept.
  ReplaceFile(folder / "note", "the maid");
  EXPECT_THAT(ZipReader::OpenMemory(bytes)->Extract("note", folder / "note", 4).error, HasSubstr("note"));
  EXPECT_EQ(ReadFile(folder / "note"), "the maid");
  EXPECT_EQ(ListFolder(folder.Path()).size(), 2U);  // the archive's folder and the note, and no half-written file
}

TEST_F(Files, TheDatabaseBindsValuesAndReportsFailures) {
  // Nothing has created deep/er in this test, so the open has to fail.
  EXPECT_FALSE(Database::Open(file));
  const auto database = Database::Open(folder / "data.db");
  // One value of each kind: text that would end the statement if it were pasted in, an integer too
  // large for 32 bits, a fraction, and null.
  const std::vector<SqlValue> row = {"'); DROP TABLE t; --"s, std::int64_t{1} << 40, 0.5, {}};
  ASSERT_TRUE(database->Execute("CREATE TABLE t (a, b, c, d)"));
  ASSERT_TRUE(database->Execute("INSERT INTO t VALUES (?, ?, ?, ?)", row));
  EXPECT_EQ(database->Execute("SELECT * FROM t").rows, std::vector<std::vector<SqlValue>>{row});
  // A placeholder without a value is an error and is not taken as null.
  EXPECT_FALSE(database->Execute("SELECT * FROM t WHERE a = ?"));
  EXPECT_THAT(database->Execute("SELECT * FROM nowhere").error, HasSubstr("nowhere"));
}

}  // namespace
}  // namespace platform
