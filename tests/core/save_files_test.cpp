/*
 * Checks that saves and the account record survive what can happen to them on disk: damage, a
 * kill, a full disk and a reordered write. The openssl program serves as a second implementation,
 * so a change of cipher, key or encoding shows even if our own reading and writing still agree.
 * Saves go through FileManager, the account record through UserData, and both keep a copy of a
 * damaged file in the state folder. The tests write raw bytes beneath these classes and then read
 * through them.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <thread>

#include "core/aes.h"
#include "core/crash_report.h"
#include "core/storage/file_manager.h"
#include "core/storage/user_data.h"
#include "core/text.h"
#include "local/crash_log.h"
#include "platform/crypto.h"
#include "platform/process.h"
#include "sdk/event_center.h"
#include "support/core_fixture.h"

namespace {

using platform::LogLevel;
using QuorVia::Core::UserData;
using testing::HasSubstr;

// Written out, not taken from the settings: changing them would orphan every player's saves.
const std::vector<std::string> kSaveCipher = {"-aes-256-cbc", "-K", platform::ToHex("lumendrk" + std::string(24, ' ')),
                                              "-iv", platform::ToHex("casebook-save-iv")};
// ECB takes no initialisation vector, so none is passed.
const std::vector<std::string> kAccountCipher = {"-aes-128-ecb", "-K", platform::ToHex("Tx4Lq8VmRc2Hw6Ky")};

// JSON text whose value repeats one letter, so a mix of two versions would show.
std::string Filled(char letter, size_t size) { return R"({"text":")" + std::string(size, letter) + "\"}"; }

class SaveFiles : public CoreFixture {
 protected:
  // Passes the input through a file and returns the program's output. With -a -A the base64 is a
  // single line, the form in which the saves are stored.
  std::string OpenSsl(const char* direction, std::vector<std::string> arguments, std::string_view input) {
    platform::ReplaceFile(root / "input", input);
    arguments.insert(arguments.begin(), {"openssl", "enc", direction, "-a", "-A", "-in", root / "input"});
    const platform::ProgramResult result = platform::RunProgram(arguments);
    EXPECT_TRUE(result) << result.output;
    return result.output;
  }
};

TEST_F(SaveFiles, OpenSslReadsOurSavesAndWeReadItsOwn) {
  const std::string json = R"({"keys":["灯塔"],"values":["a text that is longer than a few blocks of the cipher"]})";
  ASSERT_TRUE(FileManager::WriteFile("Setting", json));
  const std::string stored = ReadSave("Setting");
  ASSERT_TRUE(stored.starts_with(text::kByteOrderMark));
  EXPECT_EQ(stored.find('\n'), std::string::npos);
  // The byte order mark takes three bytes and is no base64, so it is cut off for openssl.
  EXPECT_EQ(OpenSsl("-d", kSaveCipher, stored.substr(3)), json);

  // This file has no byte order mark; reading must not depend on one.
  WriteSave("Guide", OpenSsl("-e", kSaveCipher, json));
  EXPECT_EQ(FileManager::ReadFile("Guide"), json);
}

TEST_F(SaveFiles, MissingPlainAndEmptyTextsAreNoDamage) {
  EXPECT_EQ(FileManager::ReadFile("Missing"), "");
  FileManager::DeleteFile("Missing");
  WriteSave("Plain", "\xEF\xBB\xBF{\"a\":1}");
  EXPECT_EQ(FileManager::ReadFile("Plain"), "{\"a\":1}");
  // An empty text written by WriteFile reads back without an error. A file of zero bytes, as in
  // the next test, counts as damage.
  FileManager::WriteFile("Empty", "");
  EXPECT_EQ(FileManager::ReadFile("Empty"), "");
  EXPECT_EQ(Logged("", LogLevel::kError), 0);
}

TEST_F(SaveFiles, ADamagedSaveIsReportedOnceAndKeptAside) {
  FileManager::WriteFile("Good", Filled('a', 200));
  const std::string good = ReadSave("Good");
  std::string flipped = good;
  // The save is 211 bytes of JSON, padded to 224. The changed character belongs to bytes 72 and
  // 73, far from the last block, so the padding still holds and garbled text comes out. That is
  // why Flipped alone does not read as empty.
  flipped[100] = flipped[100] == 'A' ? 'B' : 'A';
  const std::map<std::string, std::string> damaged = {
      {"Zero", ""}, {"Blank", " {}"}, {"Cut", good.substr(0, 90)}, {"Rubbish", "not base64!"}, {"Flipped", flipped}};
  for (const auto& [name, bytes] : damaged) {
    WriteSave(name, bytes);
    // Reads twice, so that the count of 1 below shows that the second read does not report again.
    FileManager::ReadFile(name);
    EXPECT_EQ(FileManager::ReadFile(name).empty(), name != "Flipped") << name;
    EXPECT_EQ(Logged(name + " is damaged", LogLevel::kError), 1) << name;
    FileManager::WriteFile(name, "{}");
    // The copy must still hold the damaged bytes after a new save took the file's place.
    EXPECT_EQ(platform::ReadFile(folders.state + "/damaged/" + name), bytes) << name;
  }
}

TEST_F(SaveFiles, AFailedCheckStopsAllWritesOfThatRun) {
  CrashReport::SetReporter(std::make_shared<local::CrashLog>(Host()));
  std::string reported;
  Q_SDK::EventCenter::AddEvent(this, "AES_Enc_Error",
                               [&](const std::any& name) { reported = std::any_cast<std::string>(name); });
  FileManager::WriteFile("Guide", "[1]");

  // Decrypting drops the zero byte and gives "ab", so the text does not match what was to be saved
  // and the write is refused.
  EXPECT_FALSE(FileManager::WriteFile("Setting", std::string("a\0b", 3)));
  EXPECT_EQ(reported, "Setting");
  EXPECT_THAT(platform::ReadFile(folders.state + "/crashes.jsonl").value_or(""),
              HasSubstr(R"("name":"AES_Setting","message":"Encrypt")"));
  // The stop covers other names too, and lasts until the restart below.
  EXPECT_FALSE(FileManager::WriteFile("Guide", "[2]"));
  EXPECT_EQ(FileManager::ReadFile("Guide"), "[1]");

  Restart();
  EXPECT_TRUE(FileManager::WriteFile("Guide", "[2]"));
}

TEST_F(SaveFiles, AKillWhileSavingLeavesTheOldOrTheNewFile) {
  const std::string texts[] = {Filled('a', 300'000), Filled('b', 500'000)};
  ASSERT_TRUE(FileManager::WriteFile("Mission1", texts[0]));
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes until it is killed and never returns into the test framework. Turn 1
      // takes texts[1], which differs from the file on disk.
      for (size_t turn = 1;; ++turn) FileManager::WriteFile("Mission1", texts[turn % 2]);
    }
    // The delay grows from 4 ms to 36.3 ms over the 20 rounds, so the kills hit different stages
    // of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(4000 + round * 1700));
    kill(child, SIGKILL);
    // The child has to be gone before the read, or it might still replace the file.
    waitpid(child, nullptr, 0);
    const std::string read = FileManager::ReadFile("Mission1");
    ASSERT_TRUE(read == texts[0] || read == texts[1]) << "round " << round;
  }
}

TEST_F(SaveFiles, AFullDiskIsAnErrorAndKeepsTheOldFile) {
  FileManager::WriteFile("Setting", "[1]");
  // A limit on file sizes fails a write half-way, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{1 << 20, usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error code.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = FileManager::WriteFile("Setting", Filled('a', 2 << 20));
  // The limit holds for the whole process, so it is lifted before the checks.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Logged("Setting", LogLevel::kError), 1);
  EXPECT_EQ(FileManager::ReadFile("Setting"), "[1]");
  // Only the old save may be left, with no half-written file beside it.
  EXPECT_EQ(platform::ListFolder(folders.saves).size(), 1U);
  EXPECT_TRUE(FileManager::WriteFile("Setting", "[2]"));
}

TEST_F(SaveFiles, TheAccountRecordIsWrittenEncryptedAndPrivateOnTheFirstChange) {
  // Zero and negative times change nothing, so they must not create the file.
  UserData::GetData().AddTotalTime(0);
  UserData::GetData().AddTotalTime(-5);
  EXPECT_FALSE(platform::FileExists(UserData::FilePath()));

  UserData::GetData().SetIDName("林");
  EXPECT_EQ(OpenSsl("-d", kAccountCipher, ReadSave("quorvia/quorvia.data")),
            R"({"tkId":null,"idName":"林","idNumber":null,"authID":null,"gameTotalTime":0})");
  struct stat info {};
  stat(UserData::FilePath().c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  // The argument true reads the record from disk again instead of returning the one in memory.
  EXPECT_EQ(UserData::GetData(true).idName, "林");
}

TEST_F(SaveFiles, TheAccountRecordTakesPlainJsonAndKeepsADamagedFileAside) {
  WriteSave("quorvia/quorvia.data", R"({"gameTotalTime":30})");
  UserData::GetData().AddTotalTime(5);
  const std::string stored = ReadSave("quorvia/quorvia.data");
  // The change turned the plain file into an encrypted one, which no longer starts with a brace.
  EXPECT_NE(stored.front(), '{');
  EXPECT_EQ(UserData::GetData(true).gameTotalTime, 35);
  EXPECT_EQ(Logged("", LogLevel::kError), 0);

  int reports = 0;
  // A cut ciphertext, cut plain JSON and an empty file.
  for (const std::string& damaged : {stored.substr(0, 30), std::string(R"({"gameTotalTime":"half)"), std::string()}) {
    WriteSave("quorvia/quorvia.data", damaged);
    // The game goes on from an empty record, and its first play time replaces the file, but not the copy.
    EXPECT_EQ(UserData::GetData(true).gameTotalTime, 0);
    EXPECT_EQ(Logged("quorvia.data is damaged", LogLevel::kError), ++reports);
    UserData::GetData().AddTotalTime(5);
    EXPECT_EQ(UserData::GetData(true).gameTotalTime, 5);
    EXPECT_EQ(platform::ReadFile(folders.state + "/damaged/quorvia/quorvia.data"), damaged);
  }
  EXPECT_EQ(Logged("", LogLevel::kError), reports);
}

// The flushes of the account record's files, counted on their way to the kernel. Rename-over-an-old-file makes some
// file systems write the data soon anyway, so a look at the cache afterwards could not tell.
std::atomic<int> accountFlushes{0};

}  // namespace

// Takes the place of the C library's fsync in this program. It stands outside the unnamed
// namespace because it needs external linkage to be found by that name.
extern "C" int fsync(int descriptor) {
  std::array<char, 256> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  // readlink adds no terminating zero and returns -1 on failure, so the path is used only with a
  // positive size.
  const ssize_t size = readlink(link.c_str(), path.data(), path.size() - 1);
  if (size > 0 && text::Contains(std::string_view(path.data(), size), "/quorvia/")) ++accountFlushes;
  // Goes straight to the kernel; a call to fsync would end up here again.
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace {

TEST_F(SaveFiles, ThePlayTimeReachesTheDiskBeforeItReplacesTheRecord) {
  // Creates the record first, so that each step below replaces an existing file.
  UserData::GetData().SetIDName("林");
  for (int step = 1; step <= 3; ++step) {
    const int before = accountFlushes;
    UserData::GetData().AddTotalTime(5);
    // One flush per change, and the written file has to lie in the record's folder to be counted.
    EXPECT_EQ(accountFlushes - before, 1) << step;
  }
  EXPECT_EQ(UserData::GetData(true).gameTotalTime, 15);
}

}  // namespace
