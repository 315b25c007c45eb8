/*
 * Drives the real-name check the way a player would: tests fill in the window, let game time pass,
 * then look at the screen, the log, the saved files and the count of callbacks that ran. Replies
 * come from a loopback server whose routes a test can replace, or from a store adapter that a test
 * can script. Stopping and beginning again keeps the folders, which is how tests find out what a
 * later run remembers. Some tests skip the window and call the client, the age rules or the
 * settings download directly. Begin has to run before a test touches the game or the server.
 */
#include <algorithm>
#include <atomic>
#include <mutex>

#include "core/http_client.h"
#include "core/storage/file_util.h"
#include "platform/host.h"
#include "platform/store_login.h"
#include "sdk/native_bridge.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/tools.h"
#include "services/cloud/cos_mgr.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_asset.h"
#include "services/realname/authentication_flow.h"
#include "services/realname/id_number.h"
#include "services/realname/play_time_rule.h"
#include "services/realname/real_name_windows.h"
#include "services/realname/tap_tap.h"
#include "services/services_fixture.h"

namespace {

using Client = QuorVia::Authentication::Authentication;
using Flow = Authentication_Flow;
using id_number::kSampleAdult;
using id_number::kSampleMinor;

constexpr const char* kName = "林晓雯";
constexpr const char* kSlowAdult = "91000019900101008X";
constexpr const char* kBlock = "Pop_NonageTip/Sheet/Btn_Know";
// The driver's default time is a Wednesday noon, so eight more hours give 20:00, and two days on
// top of that give Friday at 20:00.
constexpr std::int64_t kWednesdayAt20 = Driver::kDefaultNow + 8 * kSecondsPerHour;
constexpr std::int64_t kFridayAt20 = kWednesdayAt20 + 2 * kSecondsPerDay;

class RealName : public ServicesFixture {
 protected:
  void Open() {
    Begin();
    Flow::ShowAuthenticationPop([this] { ++passes; }, true);
  }
  // The tap picks the field that Type will write to. The old text is cleared in between, so that a
  // second Submit in the same window does not add to the first one's input.
  void Fill(const char* field, const std::string& text) {
    Tap(field);
    engine::FindComponent<Pop_Authentication>()->node()->FindDescendant(field)->Get<engine::InputField>()->SetText("");
    Game().Type(text);
  }
  void Submit(const std::string& number, double seconds = 0.5) {
    Fill("Inpt_Name", kName);
    Fill("Inpt_IDnumber", number);
    Tap("Btn_IDcheck");
    // This is game time for the request and its reply. A number whose result stays pending needs
    // more than the default half second.
    Wait(seconds);
  }
  // Ends the run, so a test must call Open or Begin before it uses the screen again.
  void ExpectNoTraceOf(const std::string& number) {
    // The hash of the number counts as a secret too, since a digest of so short and regular a
    // number can be searched for. The last entry is the beginning of the hex key that the settings
    // tests below use.
    const std::vector<std::string> secrets = {kName, number, Q_SDK::Tools::md5(number), "00112233445566778899"};
    // Stopping first means that whatever the game writes or logs while quitting is searched as
    // well.
    Stop();
    for (const std::string& secret : secrets) {
      EXPECT_FALSE(Logged(secret)) << secret;
      for (const auto& [path, bytes] : FilesUnder(root.Path())) EXPECT_FALSE(text::Contains(bytes, secret)) << path;
    }
  }

  // Begin does not reset this, so it adds up over all the runs of one test unless the test sets it
  // back to zero.
  int passes = 0;
};

TEST_F(RealName, AnAdultAgreesIsVerifiedAndIsRemembered) {
  Begin();
  const std::string storage = "android.permission.READ_EXTERNAL_STORAGE";
  Flow::ExplainPermissions(storage + ",android.permission.WRITE_EXTERNAL_STORAGE,unexplained",
                           [this] { Flow::ShowAuthenticationPop([this] { ++passes; }, true); });
  // Refusing must keep the explanation on screen and record no agreement; the test then agrees in
  // the same window.
  Tap("Btn_Refuse");
  Wait(0.1);
  EXPECT_TRUE(Shows("须同意才能进入游戏"));
  EXPECT_TRUE(Shows("存储空间"));
  EXPECT_FALSE(AuthData::IsAgreement());
  Tap("Btn_Permissions");
  EXPECT_TRUE(AndroidJavaClassMgr::Instance().GetAppUtils().HasPermission(storage));
  // A permission that has no explanation is passed in the list but must not be granted along with
  // the others.
  EXPECT_FALSE(AndroidJavaClassMgr::Instance().GetAppUtils().HasPermission("unexplained"));
  Submit(kSampleAdult);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(Game().Targets().empty());
  ExpectNoTraceOf(kSampleAdult);

  // A second run in the same folders passes without a tap, because the first one saved the result;
  // passes goes from 1 to 2.
  Open();
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(AuthData::GetName(), kName);
  // With the preferences gone, the check must still be able to show the player's identity and hand
  // the number back. On screen only the first character of the name and the first four of the
  // number stay readable.
  platform::CurrentHost().preferences.DeleteAll();
  Flow::CheckIsAuthentication();
  Wait(0.1);
  EXPECT_EQ(TextAt("cardID"), "姓名:林** \n身份证:9100**************");
  Tap("Btn_Know");
  EXPECT_EQ(AuthData::GetIDNumber(), kSampleAdult);
}

TEST_F(RealName, FailuresLeaveTheWindowOpenAndSaveNothing) {
  Open();
  // One character short, at 17, which gives code -2. The next number has all 18 but is dated 30
  // February, and gives code 0.
  Submit("91000019900101000");
  EXPECT_TRUE(Shows("Code:-2"));
  Submit("910000199002300003");
  EXPECT_TRUE(Shows("Code:0"));

  // Status 1 means that the result is still pending, so the flow keeps asking. Seven seconds are
  // enough for it to log its ninth query and then give up, without a line for a tenth.
  Answer("GET", "/idcard/authentication/query", {.body = R"({"errcode":0,"data":{"result":{"status":1}}})"});
  Submit(kSlowAdult, 7);
  EXPECT_TRUE(Logged("第9次查询"));
  EXPECT_FALSE(Logged("第10次查询"));
  EXPECT_TRUE(Logged("超过10次"));

  // Only the query address changes, and nothing listens on that port, so this failure is one of
  // the network and not a refusal. The button must be within reach again afterwards, so that the
  // player can retry.
  ServiceSettings::Get().queryAddress = "http://127.0.0.1:1";
  Submit(kSlowAdult, 1);
  EXPECT_TRUE(Shows("请检查您的网络"));
  EXPECT_TRUE(CanTap("Btn_IDcheck"));
  EXPECT_FALSE(Flow::isAuth());
  EXPECT_EQ(passes, 0);
  ExpectNoTraceOf(kSlowAdult);
}

TEST_F(RealName, AKeyThatIsNotHexFailsTheCheckAndLeavesNothingBehind) {
  Open();
  const AuthenticationAsset& asset = *AuthenticationAsset::GetConfig();
  // The ID and the business ID stay right, so the key alone makes the check fail.
  Client::SetKeys("not-hex", asset.appID, asset.bizId);
  Submit(kSampleMinor);
  // Taking the error here also keeps the fixture from failing the test for it at the end.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("hex digits")));
  EXPECT_TRUE(Shows("请检查您的网络"));

  // The same window and run are used again: a good key must now succeed, with nothing of the
  // minor's attempt left in AuthData.
  Client::SetKeys(asset.secretKey, asset.appID, asset.bizId);
  Submit(kSampleAdult);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(AuthData::GetIDNumber(), kSampleAdult);
}

TEST_F(RealName, APendingResultIsPolledBehindTheLoadingDialog) {
  Open();
  Submit(kSlowAdult, 1);
  // After one second the loading dialog still covers the fields, so no input can be changed while
  // the result is pending. The next 1.5 seconds let the polling finish.
  EXPECT_FALSE(CanTap("Inpt_Name"));
  Wait(1.5);
  EXPECT_EQ(passes, 1);
}

TEST_F(RealName, AMinorPlaysInTheAllowedHourAndIsStoppedAfterIt) {
  options.now = kFridayAt20;
  Open();
  Submit(kSampleMinor);
  EXPECT_EQ(passes, 1);
  // The hour starts at 20:00, so being away for 3600 seconds brings the player back after its end.
  // The block must then come up, and its button must close the game.
  Game().Away(kSecondsPerHour);
  Tap(kBlock);
  EXPECT_FALSE(Game().IsRunning());
}

TEST_F(RealName, TheCalendarDecidesTheDayAndOnlyAGoodOneIsCached) {
  const struct {
    std::int64_t now;
    const char* calendar;
    bool allowed;
  } cases[] = {
      {kFridayAt20 - 60, "{}", false},
      {kWednesdayAt20, "{}", false},
      {kWednesdayAt20 + kSecondsPerDay, R"({"holiday":["20251016"]})", true},
      {kFridayAt20 + kSecondsPerDay, R"({"notrestday":["20251018"]})", false},
      {kFridayAt20, "", false},
      {kFridayAt20, "{}", true},
      {kFridayAt20, "", true},
  };
  for (const auto& [now, calendar, allowed] : cases) {
    // Stop copies the running clock into options.now, so it has to come before the new time is
    // set. Begin stops again, but with no driver left it does not overwrite the value.
    Stop();
    options.now = now;
    Begin();
    Answer("GET", "/api/getHolidayDate.php", {.body = calendar});
    AuthData::SaveAuthentication(kName, kSampleMinor);
    Flow::CheckIsAuthentication();
    Wait(0.2);
    EXPECT_EQ(CanTap(kBlock), !allowed) << now << calendar;
  }
}

TEST_F(RealName, TheStoreCanVouchForThePlayer) {
  Begin();
  Flow::Init(nullptr, false, "client");
  TapTap::Instance()->TapTapAnti([this] { ++passes; });
  // The store's answer arrives in a later frame, so right after the call nobody is verified yet.
  EXPECT_FALSE(Flow::isAuth());
  Wait(0.1);
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(Flow::isNonage());
}

TEST_F(RealName, WithItsAppInstalledTheStoreVerifiesThePlayerAndKeepsTheCloudRecordOut) {
  for (const bool installed : {false, true}) {
    Stop();
    Begin();
    // The folders outlive the round, so the preferences are wiped to keep the first round's state
    // out of the second.
    platform::CurrentHost().preferences.DeleteAll();
    passes = 0;
    ServiceSettings::Get().storeAppInstalled = installed;
    Flow::Init(nullptr, false, "client");
    CosMgr::Instance().Init(CosMgr::CosProjectName::selvor, QuorVia::Core::FileUtil::PersistentPath("quorvia"),
                            CosMgr::CosRegionType::CN);
    Flow::CheckGetUser();
    Wait(0.5);
    // Without the store's app the cloud record is fetched and the window asks for a name. With it
    // the store verifies the player, no record is fetched and the callback runs without any input.
    EXPECT_EQ(AuthData::IsGetCosUser(), !installed);

    Flow::ShowAuthenticationPop([this] { ++passes; }, true);
    Wait(0.1);
    EXPECT_EQ(passes, installed ? 1 : 0);
    EXPECT_EQ(CanTap("Btn_IDcheck"), !installed);
    EXPECT_EQ(Flow::isAuth(), installed);
  }
  // The engine's router serves the flow's canvas too.
  engine::Node* own = Flow::RootTransform()->FindDescendant("EventSystem");
  // Switched on from outside, the flow's own event system must be off again within a tenth of a
  // second.
  own->SetActive(true);
  Wait(0.1);
  EXPECT_FALSE(own->ActiveSelf());
}

TEST_F(RealName, ABuildThatAsksForNoNameOpensNoWindow) {
  Begin();
  // Begin sets this to false, so it can only be changed after it. Both pops then run their
  // callbacks at once, which is why no wait stands before the checks.
  ServiceSettings::Get().carriesMaxModule = true;
  Flow::ShowPrivacyPop([this] { Flow::ShowAuthenticationPop([this] { ++passes; }, true); });
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(Flow::isAuth());
  EXPECT_TRUE(Game().Targets().empty());
}

TEST_F(RealName, AgesComeOnlyFromWellFormedNumbers) {
  Begin();
  EXPECT_EQ(Pop_NonageTip::CalculateAge(kSlowAdult), 35);
  // After the empty one, each number breaks one rule in the order of the causes below. In the
  // first the weighted sum of 17 digits is 151, which leaves 8 when divided by 11 and calls for a
  // final 4, not 5.
  for (const char* bad : {"", "910000199001010005", "910000199002300003", "100000199001010004"}) {
    EXPECT_EQ(Pop_NonageTip::CalculateAge(bad), 0) << bad;
    // Every log contains the empty string, so that case is left out of the search.
    EXPECT_FALSE(*bad && Logged(bad)) << bad;
  }
  for (const char* cause :
       {"its check character is wrong", "its characters 7 to 14 are not a date", "it names no region"}) {
    EXPECT_TRUE(Logged(std::string("CheckChinaIDCardNumber 身份证校验失败 ") + cause)) << cause;
  }
  // The clock stands at 15 October 2025: someone born on that day in 2007 turns 18 today, and
  // someone born a day later is still 17.
  EXPECT_EQ(id_number::Age("910000200710150000"), 18);
  EXPECT_EQ(id_number::Age("910000200710160000"), 17);
}

// The body and both signatures were made with Python's hashlib and cryptography.
TEST_F(RealName, ClientAndRelayAgreeWithAnIndependentImplementation) {
  const std::string body =
      R"({"data":"AAECAwQFBgcICQoLUPdZpcPyrVq9eQuzMuQlo3hyr3BWiN+9v27qf9gythgHueNkITh90l6P6pzwK/eBzh)"
      R"(L5F51sT9xjeSjd5V3bAdyWaw=="})";
  const std::string signature = "a3d1868f7860dfb6e989217f695ccfa898752b497e6c0c637659a7de2fd7c219";
  Begin();
  // The expected signature holds for one moment only, and Begin has already let a second pass, so
  // the server time is set back to the start.
  Q_SDK::GetServerTime::SetGetTime(Driver::kDefaultNow);
  ASSERT_TRUE(Client::InitConfig());
  EXPECT_EQ(Client::GetArgs2("a1").headers.back().second,
            "ce78dcb1b3ca9b5b800bbe3606ea1d5ecd9575dee0f409257045a9c58539c59b");
  // The signature was made for the first timestamp. The second is 1000 ms later with the same
  // signature and body, so the relay must reject it with -1.
  for (const auto& [timestamps, status] : {std::pair("1760529600123", 0), std::pair("1760529601123", -1)}) {
    std::string reply;
    QuorVia::Core::HttpClient::Post(
        Server().Address() + "/idcard/authentication/check", body, [&](const auto& ret) { reply = ret.text(); },
        Client::makeHeader(signature, timestamps));
    Wait(0.2);
    EXPECT_EQ(Client::GetResult(reply).status, status) << reply;
  }
}

// A store that answers the play-time check from a script, one code per question.
class ScriptedStore final : public platform::StoreLogin {
 public:
  explicit ScriptedStore(std::vector<std::string> codes) : codes_(std::move(codes)) {}
  void TapTapInit(const std::string& /*client_id*/) override {}
  void TapTapAnti(const std::string& /*user_id*/) override {
    // Once the script runs out its last code is repeated: with three codes, the fourth question
    // gets the third code again. The list must not be empty, or at() throws.
    const std::string code = codes_.at(std::min(asked++, codes_.size() - 1));
    // The answer comes one frame later, as from a real store, and the lambda holds copies, so it
    // does not need the store to be alive by then.
    engine::After(engine::Frames{1}, [receiver = on_anti_state, code] { engine::Call(receiver, code); });
  }
  void TapTapLogin() override {}

  size_t asked = 0;

 private:
  std::vector<std::string> codes_;
};

TEST_F(RealName, TheStoreIsAskedAgainUntilItAnswers) {
  Begin();
  // Code 9002 makes the flow ask again, so the second script takes three questions to reach 500,
  // which lets the player pass. Both rows share one run, and the one that must leave the player
  // unverified comes first.
  const struct {
    std::vector<std::string> codes;
    size_t asked;
    int passes;
  } cases[] = {
      {{"7"}, 1, 0},  // leaves the player waiting
      {{"9002", "9002", "500"}, 3, 1},
  };
  for (const auto& [codes, asked, expectedPasses] : cases) {
    passes = 0;
    const auto store = std::make_shared<ScriptedStore>(codes);
    TapTap::Adapter() = store;
    Flow::Init(nullptr, false, "client");
    TapTap::Instance()->TapTapAnti([this] { ++passes; });
    Wait(0.5);
    EXPECT_EQ(store->asked, asked) << codes.size();
    EXPECT_EQ(passes, expectedPasses) << codes.size();
    EXPECT_EQ(Flow::isAuth(), expectedPasses > 0) << codes.size();
  }
}

TEST_F(RealName, TheSettingsAreAskedForUntilTheyComeAndNoLongerOnceThePlayerIsVerified) {
  // Two tries of the client's own, twice.
  constexpr int kRequestsPerRound = 4;
  Begin();
  // The route's handler shares these with the test, so they are atomic, and they are held by
  // shared pointers because the handler can outlive the test's body.
  const auto heard = std::make_shared<std::atomic<int>>(0);
  const auto up = std::make_shared<std::atomic<bool>>(false);
  const auto hexKey = std::make_shared<std::atomic<bool>>(false);
  Server().Route("GET", "/api/get_authentication_setting.php", [heard, up, hexKey](const local::Request&) {
    ++*heard;
    if (!*up) return local::Reply{.status = 503};
    const std::string key = *hexKey ? "00112233445566778899aabbccddeeff" : "not-hex";
    // The entry named universal comes second, so taking simply the first would give the app ID
    // theirs.
    return local::Reply{.body = R"({"data":[{"name":"other","appID":"theirs"},)"
                                R"({"name":"universal","appID":"downloaded","secretKey":")" +
                                key + R"(","bizId":"b"}]})"};
  });
  // InitConfig loads the current settings into the client, and the second header then shows which
  // app ID it would send.
  const auto appId = [] {
    Client::InitConfig();
    return Client::makeHeader("", "").at(1).second;
  };
  const std::string builtIn = appId();

  AuthenticationAsset::DownloadSettings();
  Wait(0.5);
  // The server answers 503, so the first round uses up its 4 requests, and 3 seconds later a
  // second round has brought the count to 8.
  EXPECT_EQ(*heard, kRequestsPerRound);
  Wait(3);
  EXPECT_EQ(*heard, 2 * kRequestsPerRound);
  EXPECT_EQ(appId(), builtIn);
  *up = true;
  Wait(3);
  // The ninth request gets a reply, but its key is not hex, so the settings are refused as a whole
  // and the built-in app ID stays.
  EXPECT_EQ(*heard, 2 * kRequestsPerRound + 1);
  EXPECT_EQ(appId(), builtIn);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not 32 hex digits")));
  *hexKey = true;
  AuthenticationAsset::DownloadSettings();
  Wait(0.5);
  EXPECT_EQ(appId(), "downloaded");
  Wait(10);
  // The tenth request succeeded, and ten more seconds must bring no other.
  EXPECT_EQ(*heard, 2 * kRequestsPerRound + 2);

  *up = false;
  *heard = 0;
  AuthenticationAsset::DownloadSettings();
  Wait(0.5);
  // Saved between two rounds, the verification must stop the next one, so the count stays at 4.
  AuthData::SaveAuthenticationSuc();
  Wait(10);
  EXPECT_EQ(*heard, kRequestsPerRound);
}

TEST_F(RealName, TestCodesReachTheTestSystemOnlyInTestMode) {
  Begin();
  struct Heard {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  const auto heard = std::make_shared<Heard>();
  for (const auto& [method, path] :
       {std::pair("POST", "/idcard/authentication/check"), std::pair("POST", "/test/authentication/check/c1"),
        std::pair("GET", "/idcard/authentication/query"), std::pair("GET", "/test/authentication/query/c1")}) {
    Server().Route(method, path, [heard](const local::Request& request) {
      // Requests are handled outside the test's own flow, so the list is touched only under its
      // lock.
      const std::lock_guard lock(heard->mutex);
      heard->lines.push_back(request.path + " " + request.Header("appId"));
      return local::Reply{.body = R"({"errcode":0,"data":{"result":{"status":0,"pi":"p"}}})"};
    });
  }
  // Loading the config first makes sure that the optional below has a value before its fields are
  // changed.
  ASSERT_TRUE(AuthenticationAsset::GetConfig());
  std::optional<AuthenticationAsset>& asset = engine::Global<std::optional<AuthenticationAsset>>();
  asset->appID_test = "test app";
  asset->secretKey_test = "00112233445566778899aabbccddeeff";
  asset->bizId_test = "1234567890";

  // The last row is the mixed case: test mode without a code keeps the ordinary paths but already
  // sends the test app's ID.
  const struct {
    bool isTest;
    const char* code;
    std::string check, query, appId;
  } cases[] = {
      {false, "c1", "/idcard/authentication/check", "/idcard/authentication/query", asset->appID},
      {true, "c1", "/test/authentication/check/c1", "/test/authentication/query/c1", "test app"},
      {true, "", "/idcard/authentication/check", "/idcard/authentication/query", "test app"},
  };
  for (const auto& c : cases) {
    asset->isTest = c.isTest;
    int accepted = 0;
    const auto count = [&](const Client::ResponseData& response) { accepted += response.errcode == 0; };
    Client::GetIdCard(kName, kSampleAdult, "a1", count, c.code);
    Wait(0.2);
    NativeLoadingDialog::HideLoading();
    Client::QueryIdCard("a1", count, c.code);
    Wait(0.2);
    EXPECT_EQ(accepted, 2);
    const std::lock_guard lock(heard->mutex);
    // Taking the lines out leaves the list empty for the next row, so each row sees just its own
    // check and query, in that order.
    EXPECT_THAT(std::exchange(heard->lines, {}),
                testing::ElementsAre(c.check + " " + c.appId, c.query + " " + c.appId));
  }
}

}  // namespace
