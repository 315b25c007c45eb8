#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/http.h"

namespace QuorVia::Authentication {

// The client of the real-name service. Without an AuthenticationAsset it sends nothing and does not call back.
class Authentication {
 public:
  struct ResponseData {
    static constexpr int kNoReply = -1;
    static constexpr int kRefusedLocally = -2;
    static constexpr int kPassed = 0;
    static constexpr int kInProgress = 1;
    static constexpr int kFailed = 2;

    int errcode = kNoReply;
    int status = -1;
    std::string pi{};
    std::string errmsg{};
  };
  struct Args {
    platform::HttpHeaders headers;
    std::string body;
  };
  using Callback = std::function<void(const ResponseData&)>;
  using Text = const std::string&;

  static bool InitConfig();
  static void SetKeys(Text secretKey, Text appID, Text bizId);

  // Shows the loading dialog, which the caller hides. A test code counts only in test mode.
  static void GetIdCard(Text name, Text cardID, Text ai, Callback callback, Text testCode = "");
  static void QueryIdCard(Text ai, Callback callback, Text testCode = "");
  // `bt` is 1 when the player comes online, 0 when they go.
  static void Loginout(Text ai, Text pi, int bt, Text testCode = "");

  static Args GetArgs(Text name, Text cardID, Text ai);
  static Args GetArgs2(Text ai);
  static Args GetArgs3(Text cardID, Text pi, int bt);
  static platform::HttpHeaders makeHeader(Text signature, Text timestamps);
  static std::string sign(const platform::HttpHeaders& header, Text body);
  static std::string SHA256(Text text);
  static std::string BodyEncrypt(Text json);
  static ResponseData GetResult(Text text);
  // By the device's clock.
  static std::int64_t GetTimeStamp();
  static void Logs(Text message);
};

// Drives the client with one invented person, for developers.
class AuthenticationTest2 {
 public:
  static void GetIdCard();
  static void QueryIdCard();
  static void LoginReport();
  static void OutReport();
};

// The cases that the service's test system asks for, each under the code that it hands out.
class AuthenticationTest {
 public:
  using Text = const std::string&;

  static void testcase01(Text testCode);
  static void testcase02(Text testCode);
  static void testcase03(Text testCode);
  static void testcase04(Text testCode);
  static void testcase05(Text testCode);
  static void testcase06(Text testCode);
  static void testcase07(Text testCode);
  static void testcase08(Text testCode);
};

}  // namespace QuorVia::Authentication
