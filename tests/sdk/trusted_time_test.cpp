/*
 * Checks how the game obtains a time that does not rest on the device's clock. HTTP and NTP
 * replies are parsed to Unix seconds, each source adds its reading under its name, and the time
 * settles once two different sources nearly agree. From then on it runs with elapsed time, and the
 * calendar functions apply a settled UTC offset to it. Start puts the sources into the settings
 * and then begins the search, while Restart makes room for another search within one test. The
 * servers are loopback ones, and most waiting happens on the fixture's clock.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>

#include "core/json_util.h"
#include "core/settings.h"
#include "core/text.h"
#include "local/web_services.h"
#include "platform/process.h"
#include "sdk/game_tools.h"
#include "sdk/hooks.h"
#include "sdk/qsdk.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/servertime/http_time_client.h"
#include "sdk/servertime/ntp_time_client.h"
#include "sdk/servertime/server_time_util.h"
#include "sdk/tools.h"
#include "support/core_fixture.h"

namespace {

using namespace Q_SDK;
using namespace std::chrono_literals;
using local::Reply;

// A loopback UDP port that never answers.
class SilentPort {
 public:
  // Binding to port 0 lets the system choose a free port, and getsockname then reads which one it
  // was. The port stays taken for as long as the object lives; a temporary gives a number whose
  // port is closed again.
  SilentPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket_, generic, size) == 0 && getsockname(socket_, generic, &size) == 0);
    number = ntohs(address.sin_port);
  }
  ~SilentPort() { close(socket_); }

  int number = 0;

 private:
  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};

class TrustedTime : public CoreFixture {
 protected:
  void Start(TimeSources sources) {
    sources.needsNetwork = false;
    // The override has to be in place before the search starts on the next line.
    Settings::Override("TimeSources", QuorVia::Core::JsonUtil::ToJson(sources));
    GetServerTime::DataStandardTime();
  }
};

TEST(TimeReplies, GiveTheirFirstTenDigitsOrZero) {
  struct Case {
    const char *kind, *body;
    bool good;
  };
  // Milliseconds are cut to their first ten digits, so 1700000000123 gives 1700000000. Fewer than
  // ten digits, a wrong structure or an unknown kind give 0. For QQVideo the first <t> decides: an
  // empty one fails even if a good one follows.
  for (const Case& c : {Case{"Taobao", R"({"data":{"t":"1700000000123"}})", true},
                        {"Taobao", R"({"data":1700000000123})", false},
                        {"QQVideo", "<?xml version='1.0'?><root><s>o</s><t>1700000000</t></root>", true},
                        {"QQVideo", "<root><t/><t>1700000000</t></root>", false},
                        {"QQVideo", "<other><t>1700000000</t></other>", false},
                        {"Suning", R"({"currentTime":1700000000123})", true},
                        {"Quorvia", R"({"time":1700000000})", true},
                        {"Quorvia", R"({"time":170000000})", false},
                        {"Quorvia", "<html>", false},
                        {"Google", "1700000000123", true},
                        {"Akamai", "1700000000\n", true},
                        {"Akamai", "17000x0000", false},
                        {"Sundial", "1700000000", false}}) {
    EXPECT_EQ(HttpTimeClient::RequestParseTime::Parse(c.kind, c.body), c.good ? 1'700'000'000 : 0) << c.body;
  }
}

TEST(TimeReplies, NtpRoundsTiesToEvenAndRefusesShortPackets) {
  // An NTP packet has 48 bytes and carries its transmit time at offset 40, as seconds since 1900
  // and a binary fraction. 0xE8FE6F80 is 3908988800, which less 2208988800 is 1700000000.
  const auto read = [](char last_byte_of_seconds, char first_byte_of_fraction) {
    return NTPTimeClient::RequestNtp::ReadTime(std::string(40, '\0') + "\xE8\xFE\x6F" + last_byte_of_seconds +
                                               first_byte_of_fraction + std::string(3, '\0'));
  };
  // A first fraction byte of 0x80 is exactly one half: 1700000000.5 goes down to the even second
  // and 1700000001.5 up to the even one. 0x70 is 0.4375 and rounds down.
  EXPECT_EQ(read('\x80', '\x80'), 1'700'000'000);
  EXPECT_EQ(read('\x81', '\x80'), 1'700'000'002);
  EXPECT_EQ(read('\x81', '\x70'), 1'700'000'001);
  // One byte short of a packet gives a negative result.
  EXPECT_LT(NTPTimeClient::RequestNtp::ReadTime(std::string(47, '\xE8')), 0);
}

TEST_F(TrustedTime, TheEarliestSourceWithAPartnerWithin100SecondsWins) {
  Start({});
  Wait(5);
  ServerTimeUtil::AddTime("A", 900);
  ServerTimeUtil::AddTime("B", 5000);
  // A second reading replaces the first one of the same name, so A's 900 and 950 do not count as
  // two agreeing sources. C is then exactly 100 seconds from A, which is not close enough. Until
  // sources agree, the device's clock is used.
  ServerTimeUtil::AddTime("A", 950);
  ServerTimeUtil::AddTime("C", 1050);
  EXPECT_FALSE(Tools::IsGetServerTime());
  EXPECT_EQ(Tools::GetNowTimeStamp(), kNow + 5);

  // Now A and C are 99 seconds apart and agree. B and D agree as well, yet A's 951 has to win over
  // their 5000.
  ServerTimeUtil::AddTime("A", 951);
  ServerTimeUtil::AddTime("D", 5001);
  ASSERT_TRUE(Tools::IsGetServerTime());
  // Neither a changed device clock nor another request may move the settled time; it advances by
  // the thirty elapsed seconds alone.
  clock.SetUnixSeconds(kNow + 99999);
  QSDK::GetServerTime();
  Wait(30);
  EXPECT_EQ(Tools::GetNowTimeStamp(), 951 + 30);
}

TEST_F(TrustedTime, TheLocalSettingsAgreeOnLoopbackInEitherLanguage) {
  local::AddTimeServices(server, clock);
  for (const char* language : {"en", "zh"}) {
    device.language = language;
    // The restart has to clear the agreement of the previous language, or RunUntil would return at
    // once. Start is not called, so the fixture's own sources stay in force.
    Restart();
    GetServerTime::DataStandardTime();
    ASSERT_TRUE(RunUntil(Tools::IsGetServerTime));
    EXPECT_NEAR(Tools::GetNowTimeStamp(), clock.UnixSeconds(), 1);
  }
}

TEST_F(TrustedTime, TheChainGoesRoundPastBadSourcesAndStopsAtAgreement) {
  // Requests come one at a time, so the handler needs no lock.
  const auto order = std::make_shared<std::string>();
  server.Route("GET", "/*", [order](const local::Request& request) {
    const char source = order->append(request.path.substr(1)).back();
    if (source == 'e') return Reply{500, "1700000000"};
    if (source == 'r') return Reply{200, "<html>a hotel's login page</html>"};
    // In the first lap b is the fifth request and answers a time far from a's. When its turn comes
    // again it is the tenth and agrees, which ends the search.
    return Reply{200, source == 'b' && order->size() < 6 ? "1600000000" : "1700000000"};
  });
  TimeSources sources;
  for (const char* path : {"/a", "/e", "/r", "/b"}) sources.http_en.push_back({"Google", server.Address() + path});
  Start(sources);
  ASSERT_TRUE(RunUntil(Tools::IsGetServerTime));
  EXPECT_EQ(Tools::GetNowTimeStamp(), 1'700'000'000);
  Step(10);
  EXPECT_FALSE(Host().http.Busy());
  // The letter e appears twice per lap because the client repeats a request after an error status.
  // The unreadable page of r is asked for once per lap.
  EXPECT_EQ(*order, "aeerbaeerb");
}

// Which two sources agree first depends on the order in which the chain asks them.
TEST_F(TrustedTime, TheOnlineListsAreAskedInTheirOrderRoundAndRound) {
  const std::map<std::string, std::string> replies = {{"Taobao", R"({"data":{"t":"1700000000123"}})"},
                                                      {"QQVideo", "<root><t>1700000000</t></root>"},
                                                      {"Suning", R"({"currentTime":1700000000123})"},
                                                      {"Quorvia", R"({"time":1700000000})"},
                                                      {"Google", "1700000000"},
                                                      {"Akamai", "1700000000"}};
  const struct {
    const char* language;
    std::vector<std::string> asked;  // a lap and one more failed, then two that agree
  } cases[] = {
      {"zh", {"Taobao", "QQVideo", "Suning", "first", "second", "Akamai", "Taobao", "QQVideo", "Suning"}},
      {"en", {"Google", "Akamai", "second", "Taobao", "QQVideo", "Suning", "first", "Google", "Akamai", "second"}},
  };
  const std::string online = platform::ReadFile("content/settings/online/TimeSources.json").value_or("");
  ASSERT_FALSE(online.empty());
  for (const auto& [language, asked] : cases) {
    device.language = language;
    Restart();
    TimeSources sources = QuorVia::Core::JsonUtil::FromJson<TimeSources>(online).value_or(TimeSources());
    // Without NTP servers the HTTP chain alone decides the order.
    sources.ntpUrl_cn.clear();
    sources.ntpUrl_en.clear();
    // Each source becomes a path on loopback, named by its kind, or for the game's own by "first" or "second".
    const auto kinds = std::make_shared<std::map<std::string, std::string>>();
    for (std::vector<HttpTimeSource>* list : {&sources.http_cn, &sources.http_en}) {
      for (HttpTimeSource& source : *list) {
        // Two sources share the kind "Quorvia", so their addresses must tell them apart. The map
        // leads from the label back to the kind, which picks a reply in the format that the parser
        // expects.
        const std::string label = source.kind != "Quorvia"                ? source.kind
                                  : text::Contains(source.url, "/first/") ? "first"
                                                                          : "second";
        (*kinds)[label] = source.kind;
        source.url = server.Address() + "/" + label;
      }
    }
    // Requests come one at a time, so the handler needs no lock.
    const auto order = std::make_shared<std::vector<std::string>>();
    // The last two requests are the ones that get a good answer. The size compared in the handler
    // already includes the current request, so with nine expected requests the first seven fail.
    const size_t failing = asked.size() - 2;
    server.Route("GET", "/*", [=](const local::Request& request) {
      const std::string label = order->emplace_back(request.path.substr(1));
      // An unreadable page, which the client does not ask for again as it would after an error status.
      return Reply{200, order->size() <= failing ? "<html>" : replies.at(kinds->at(label))};
    });
    Start(sources);
    ASSERT_TRUE(RunUntil(Tools::IsGetServerTime)) << language;
    EXPECT_EQ(Tools::GetNowTimeStamp(), 1'700'000'000);
    Step(10);
    EXPECT_EQ(*order, asked) << language;
  }
}

TEST_F(TrustedTime, AFailedNtpPassIsRepeatedAfterASecond) {
  Settings::Override("BuildSet", R"({"db":500})");
  // The temporary closes its socket at the end of this statement, so nothing listens on the port
  // and requests to it can fail quickly.
  const int closed = SilentPort().number;
  Start({.ntpPort = closed, .ntpUrl_en = {"127.0.0.1", "127.0.0.2"}});
  // Two servers make two log lines per pass, so the fourth line marks the end of the second pass.
  ASSERT_TRUE(RunUntil([&] { return Logged("====NTPServer:[") == 2; }));
  const double failed = clock.Seconds();
  ASSERT_TRUE(RunUntil([&] { return Logged("====NTPServer:[") == 4; }));
  EXPECT_NEAR(clock.Seconds() - failed, 1.2, 0.2);
}

TEST_F(TrustedTime, QuittingDoesNotWaitForAnNtpServer) {
  // This object has to outlive Stop, so that the request stays unanswered instead of being
  // refused.
  const SilentPort silent;
  const auto start = std::chrono::steady_clock::now();
  Start({.ntpPort = silent.number, .ntpUrl_en = {"127.0.0.1"}});
  Step(60);
  // Without a request still under way the time limit below would prove nothing, and that limit is
  // measured in real time.
  EXPECT_TRUE(Host().dispatcher.Busy());
  Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(TrustedTime, ARealNtpServerOverrulesTheDevice) {
  const int port = SilentPort().number;
  // -x: it never sets the clock. -t: it ends by itself should the test not get to it.
  ASSERT_TRUE(
      platform::LaunchProgram({"/usr/sbin/chronyd", "-x", "-U", "-n", "-t", "30", "-u", "root", "-l", root / "log",
                               "port " + std::to_string(port), "bindaddress 127.0.0.1", "allow 127.0.0.1",
                               "local stratum 8", "cmdport 0", "bindcmdaddress /", "pidfile " + root / "pid", "-4"}));
  // Two names of the one server are two sources.
  Start({.ntpPort = port, .ntpUrl_en = {"127.0.0.1", "127.1"}});
  EXPECT_TRUE(RunUntil(Tools::IsGetServerTime)) << platform::ReadFile(root / "log").value_or("");
  // The daemon serves the machine's real time, so the result is compared with the system clock and
  // not with the fixture's.
  EXPECT_NEAR(Tools::GetNowTimeStamp(), platform::SystemClock().UnixSeconds(), 3);
  // The check for a positive id matters: kill with 0 would signal the test's own process group.
  if (const int pid = Tools::Str2Int(platform::ReadFile(root / "pid").value_or("")); pid > 0) kill(pid, SIGTERM);
}

TEST_F(TrustedTime, OnlyAnOffsetEastOfUtcIsKept) {
  // Offsets are cut to whole hours toward zero: -3.5 hours become -3 and 5.5 become 5. The order
  // matters. The western offset of the first row is not kept, so the second row can set its own,
  // and that eastern one then outlasts the third zone.
  const std::pair<int, int> starts[] = {{-12600, -10800}, {19800, 18000}, {-18000, 18000}};
  for (const auto& [zone, settled] : starts) {
    clock.SetZoneOffset(zone);
    Restart();
    Start({});
    EXPECT_EQ(GetServerTime::UTC_Offset(), settled);
  }
}

TEST_F(TrustedTime, TheCalendarFollowsTheSettledOffset) {
  constexpr int kOffset = 8 * kSecondsPerHour;
  // The clock starts at 12:00 UTC, which is 20:00 at this offset, so local midnight is four hours
  // away. The date is a Wednesday, and the Monday after it begins four days after that midnight.
  constexpr std::int64_t kMidnight = kNow + 4 * kSecondsPerHour;
  clock.SetZoneOffset(kOffset);
  Start({});
  GetServerTime::SetGetTime(kNow);
  EXPECT_EQ(Tools::GetStringTime("yyyyMMddHHmmss"), "20251015200000");
  EXPECT_EQ(Tools::GetNow24TimeStamp(), kMidnight + 1);
  EXPECT_EQ(Tools::GetNextWeekMondayTime(), kMidnight + 4 * kSecondsPerDay);
  // One second before midnight is still the day of installation. The count follows the local date,
  // not 24 hours since the start.
  clock.Advance(kMidnight - kNow - 1);
  EXPECT_EQ(Tools::InstallDay(), 0);
  clock.Advance(1);
  EXPECT_EQ(Tools::InstallDay(), 1);
}

TEST_F(TrustedTime, TheGameClockWarnsWhenItDriftsPastTenMinutes) {
  GetServerTime::SetGetTime(kNow);
  clock.Advance(42.9);
  // The elapsed 42.9 seconds count as 42 and are added to the game's time. A lead of 600 seconds
  // is still accepted and 601 logs one warning, hence the expected count of ahead - 600.
  for (const int ahead : {600, 601}) {
    Hooks::Get().gameServerTime = [ahead] { return kNow + ahead; };
    EXPECT_EQ(Quorvia::SDK::Tools::Timestamp(), kNow + ahead + 42);
    EXPECT_EQ(Logged("服务器时间异常:"), ahead - 600);
  }
}

}  // namespace
