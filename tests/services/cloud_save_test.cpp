/*
 * Tests cloud saves from the buttons of the test scene down to the stored bytes, together with the
 * account record and the time service that credentials need. One fixture fills the saves folder,
 * presses buttons and compares the whole folder before and after, with a loopback server as the
 * store. The other scripts the replies of three time services and counts requests, answers and
 * logged failures. Service addresses live in shared settings, which the tests redirect before they
 * make a request.
 */
#include <algorithm>
#include <atomic>

#include "core/storage/user_data.h"
#include "local/cloud_store.h"
#include "platform/zip.h"
#include "services/cloud/cos_mgr.h"
#include "services/cloud/cos_test_scene.h"
#include "services/cloud/cos_token.h"
#include "services/cloud/cos_zip_util.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_flow.h"
#include "services/services_fixture.h"

namespace {

using QuorVia::Core::UserData;

class CloudSave : public ServicesFixture {
 protected:
  CloudSave() {
    Begin();
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end. Such bytes show whether a transfer treats saves as text.
    Write("Mission1", std::string("\0\xff save", 7));
    Write("quorvia/data/kv", "values");
    CosTest::Open();
  }
  std::string Path(const std::string& name) const { return options.game.folders.saves + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const { platform::ReplaceFile(Path(name), bytes); }
  Files Saves() const { return FilesUnder(options.game.folders.saves); }
  std::string Press(const char* button) {
    Tap(button);
    // The transfer runs on after the tap, so the result is read half a second later.
    Wait(0.5);
    return TextAt("Result");
  }
  std::string Archive(const std::vector<platform::ZipEntry>& entries) const {
    platform::WriteZip(root / "made.zip", entries);
    return platform::ReadFile(root / "made.zip").value();
  }
};

TEST_F(CloudSave, SavesComeBackByteForByte) {
  const Files before = Saves();
  EXPECT_EQ(Press("Btn_Head"), "没有云存档");
  EXPECT_EQ(Press("Btn_Put"), "存档上传成功");
  EXPECT_EQ(Press("Btn_PutLog"), "存档上传成功");
  EXPECT_EQ(Press("Btn_Head"), "有云存档");
  platform::RemovePath(options.game.folders.saves);
  // None of these three may survive: a restore replaces the saves, their backup and the leftovers
  // of an earlier download instead of mixing with them.
  Write("Mission2", "later");
  Write("Backup/Mission2", "later");
  Write("cos_temp/get/temp/Mission3", "of another archive");

  EXPECT_EQ(Press("Btn_Get"), "成功");
  // The whole archive is copied to the top as well, and the account record only there: it has its own transfer.
  Files expected = before;
  expected[Path("data/kv")] = "values";
  expected[Path("quorvia.data")] = before.at(UserData::FilePath());
  expected.erase(UserData::FilePath());
  EXPECT_EQ(Saves(), expected);
  EXPECT_FALSE(Logged(ServiceSettings::Get().credentialKey));
  EXPECT_FALSE(Logged("secretkey"));
}

TEST_F(CloudSave, AFailedRestoreLeavesTheSavesAlone) {
  Write("Backup/Mission1", "older");
  const Files before = Saves();
  // With 0 as its last argument the store rejects the credential as expired, so the download fails
  // before any archive arrives.
  local::AddCloudStore(Server(), Game().Clock(), ServiceSettings::Get().credentialKey, 0);
  EXPECT_EQ(Press("Btn_Get"), "存档下载失败");
  EXPECT_TRUE(Logged("ExpiredCredentials"));

  const std::string whole = Archive({{"Mission1", "new"}});
  Answer("GET", "/store/*", {.body = whole, .headers = {{"Transfer-Encoding", "chunked"}}});  // breaks off after "200"
  EXPECT_EQ(Press("Btn_Get"), "存档下载失败");
  // A download that broke off must not leave its partial archive behind.
  EXPECT_FALSE(platform::FileExists(Path("cos_temp/get/cosdata.zip")));

  // The four archives fail at different stages: while being read, at an entry that leaves the
  // folder, and during the copy. The last one shows that files already copied are taken back.
  for (const std::string& archive : {
           whole.substr(0, whole.size() / 2),
           std::string("not an archive"),
           Archive({{"Mission1", "new"}, {"../../../escaped", "x"}}),
           // The last entry collides with a folder, after the others have been copied.
           Archive({{"Mission1", "new"}, {"data/other", "new"}, {"quorvia", "x"}}),
       }) {
    Answer("GET", "/store/*", {.body = archive});
    EXPECT_EQ(Press("Btn_Get"), "失败");
    EXPECT_EQ(Saves(), before);
  }
  EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(CloudSave, TheCredentialMatchesOneMadeWithTheOpenSslTool) {
  CosArgs args({"ap-chengdu", "saves", "", "kavix", ""}, CosArgs::Type::Data);
  args.unionID = "u1";
  // The time is passed in, so the credential comes out the same on each run and can be compared as
  // fixed text.
  EXPECT_EQ(args.PutCosBytes(1'760'529'600),
            R"({"action":"put","credential":"yP63kV1NUyyE/tc40TSXy+CCT6exnZUG9EPANA3pkcEGRb6IZwAfUGBwHio2s1Ny"})");
}

TEST_F(CloudSave, TheAccountRecordFillsOnlyGapsAndIsAskedForAgainAfterAFailure) {
  UserData::GetData().idName = "cloud name";
  UserData::GetData().SetIDNumber("cloud number");
  CosMgr::Instance().PutUser();
  Wait(0.5);
  // The local record now has a name but no number, while the stored one has both. Only the number
  // may be filled in from the cloud.
  UserData::GetData().idName = "local name";
  UserData::GetData().SetIDNumber("");

  // The exchange keeps the working address for later and points the service at a path that does
  // not exist, so the first attempt fails.
  const std::string service = std::exchange(ServiceSettings::Get().defaultKeyService, Server().Address() + "/gone");
  Authentication_Flow::CheckGetUser();
  Wait(0.5);
  // The flag must stay false after a failure, or the next call would not ask again.
  EXPECT_FALSE(AuthData::IsGetCosUser());

  ServiceSettings::Get().defaultKeyService = service;
  Authentication_Flow::CheckGetUser();
  Wait(0.5);
  EXPECT_TRUE(AuthData::IsGetCosUser());
  EXPECT_EQ(UserData::GetData(true).idName, "local name");
  EXPECT_EQ(UserData::GetData().idNumber, "cloud number");

  bool found = true;
  CosMgr::Instance().HeadUser([&](const CosHeadRet& ret) { found = ret.IsSuc(); });
  Wait(0.5);
  EXPECT_FALSE(found);  // it looks in the project's bucket
  EXPECT_TRUE(CanTap("Btn_Head"));
}

// The time services answer from a script, one reply per request in turn, the last one again and again.
class CloudTime : public ServicesFixture {
 protected:
  using Script = std::vector<local::Reply>;

  CloudTime() { Begin(); }
  // Points a time service at its script and gives the count of requests that it hears.
  std::shared_ptr<std::atomic<int>> Serve(std::string& service, const std::string& path, Script script) {
    // The count is shared with the route's handler, which outlives this call, and is atomic in
    // case that handler runs on another thread.
    auto heard = std::make_shared<std::atomic<int>>(0);
    service = Server().Address() + path;
    Server().Route("GET", path, [heard, script = std::move(script)](const local::Request&) {
      const auto turn = static_cast<size_t>(heard->fetch_add(1));
      return script.at(std::min(turn, script.size() - 1));
    });
    return heard;
  }
  std::vector<int> Ask(const char* region, double secondsPerAnswer) {
    // Moving the clock on every frame makes a quick loopback reply look as if it had taken
    // seconds.
    if (secondsPerAnswer > 0) Game().on_frame = [&](double) { Game().Clock().Advance(secondsPerAnswer); };
    std::vector<int> times;
    // The temporary pointer is gone after this statement, so the pending request itself has to
    // keep the object alive. All callbacks are collected, which would reveal a second answer.
    std::make_shared<CosTime>()->GetTime(region, [&](int time) { times.push_back(time); });
    Wait(0.5);
    // The frame handler refers to a parameter of this function and must be removed before the
    // return.
    Game().on_frame = {};
    return times;
  }
  int FailuresLogged() {
    return static_cast<int>(std::ranges::count_if(
        TakeErrors(), [](const std::string& line) { return text::Contains(line, " get time fail"); }));
  }
};

local::Reply Time(const std::string& seconds) { return {.body = R"({"time":")" + seconds + R"("})"}; }
const local::Reply kDown{.status = 503};

TEST_F(CloudTime, TheFirstGoodAnswerWinsAndASlowOneIsAskedForOnceMore) {
  // At 12 seconds per answer the first reply is dropped and the second is taken although it is
  // just as slow, so 1760529603 is never asked for. A time of nine digits counts as a failure and
  // yields 0. For the kHkRegion rows the public clock's milliseconds are cut to seconds, and that
  // clock suffices when the regional service is down.
  const struct {
    const char* region;
    Script cn, hk, publicClock;
    double secondsPerAnswer;
    std::vector<int> times;
    int cnAsked, failures;
  } cases[] = {
      {CosArgs::kCnRegion, {Time("1760529600")}, {}, {}, 0, {1'760'529'600}, 1, 0},
      {CosArgs::kCnRegion,
       {Time("1760529601"), Time("1760529602"), Time("1760529603")},
       {},
       {},
       12,
       {1'760'529'602},
       2,
       0},
      {CosArgs::kCnRegion, {Time("176052960")}, {}, {}, 0, {0}, 1, 1},
      {CosArgs::kCnRegion, {kDown}, {}, {}, 0, {0}, 2, 1},  // the client's own retry makes two requests
      {CosArgs::kHkRegion,
       {},
       {Time("1760529600")},
       {{.body = "1760529600123", .content_type = "text/plain"}},
       0,
       {1'760'529'600},
       0,
       0},
      {CosArgs::kHkRegion,
       {},
       {kDown},
       {{.body = "1760529600123", .content_type = "text/plain"}},
       0,
       {1'760'529'600},
       0,
       0},
      {CosArgs::kHkRegion, {}, {kDown}, {kDown}, 0, {0}, 0, 1},
  };
  ServiceSettings& settings = ServiceSettings::Get();
  for (const auto& c : cases) {
    // A service without a script answers 503, so a request that strays to it cannot succeed
    // unnoticed.
    const auto cnAsked = Serve(settings.cnTimeService, "/time/cn", c.cn.empty() ? Script{kDown} : c.cn);
    Serve(settings.hkTimeService, "/time/hk", c.hk.empty() ? Script{kDown} : c.hk);
    Serve(settings.publicTimestamp, "/time/public", c.publicClock.empty() ? Script{kDown} : c.publicClock);
    EXPECT_EQ(Ask(c.region, c.secondsPerAnswer), c.times) << c.region << " " << c.cn.size();
    // The kHkRegion rows expect 0 here: that region must not turn to the cn service even when its
    // own sources fail.
    EXPECT_EQ(*cnAsked, c.cnAsked) << c.region << " " << c.cn.size();
    // Reading the failures also clears them, so the next row starts from zero. Two services down
    // still make one logged failure.
    EXPECT_EQ(FailuresLogged(), c.failures) << c.region << " " << c.cn.size();
  }
}

}  // namespace
