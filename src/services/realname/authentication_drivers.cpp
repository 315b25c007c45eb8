/*
 * Sends sample checks, queries and online reports through the real client and writes the outcomes
 * to the log. Every driver comes down to Check, Query or Report with a fixed number. Check and
 * Query derive `ai` from the number in the same way, so a query asks about the person whom the
 * matching check submitted.
 */
#include "sdk/native_bridge.h"
#include "sdk/tools.h"
#include "services/realname/authentication.h"
#include "services/realname/id_number.h"

namespace QuorVia::Authentication {
namespace {

constexpr const char* kName = "林测试";
constexpr const char* kPi = "0000000000000000000000000000000000test";
constexpr const char* kPassing = id_number::kSampleAdult;
// The loopback relay keeps a number that ends in X pending for a while, and fails one that is not well formed.
constexpr const char* kPending = "91000019900101008X";
// The birth date in it reads 1990-02-30, a day that does not exist, but its 18 characters are as
// many as in the other samples.
constexpr const char* kFailing = "910000199002300003";

// Looks at errcode alone, so a reply with errcode 0 and status 1 logs the success line as well.
// The dialog is hidden on every outcome, though only Check can have shown one.
Authentication::Callback LogOutcome(const char* success) {
  return [success](const Authentication::ResponseData& response) {
    NativeLoadingDialog::HideLoading();
    Authentication::Logs(response.errcode == 0 ? success : response.errmsg);
  };
}

void Check(const char* number, const std::string& testCode) {
  Authentication::GetIdCard(kName, number, Q_SDK::Tools::md5(number), LogOutcome("认证成功"), testCode);
}

void Query(const char* number, const std::string& testCode) {
  Authentication::QueryIdCard(Q_SDK::Tools::md5(number), LogOutcome("查询成功"), testCode);
}

// Loginout takes no callback, so the reply shows up only in the client's own log line.
void Report(bool online, const std::string& testCode) {
  Authentication::Loginout(Q_SDK::Tools::md5(kPassing), kPi, online ? 1 : 0, testCode);
}

}  // namespace

void AuthenticationTest2::GetIdCard() { Check(kPassing, ""); }
void AuthenticationTest2::QueryIdCard() { Query(kPassing, ""); }
void AuthenticationTest2::LoginReport() { Report(true, ""); }
void AuthenticationTest2::OutReport() { Report(false, ""); }

void AuthenticationTest::testcase01(Text testCode) { Check(kPassing, testCode); }
void AuthenticationTest::testcase02(Text testCode) { Check(kPending, testCode); }
void AuthenticationTest::testcase03(Text testCode) { Check(kFailing, testCode); }
// Cases 04 to 06 query the digests that cases 01 to 03 submit, in the same order.
void AuthenticationTest::testcase04(Text testCode) { Query(kPassing, testCode); }
void AuthenticationTest::testcase05(Text testCode) { Query(kPending, testCode); }
void AuthenticationTest::testcase06(Text testCode) { Query(kFailing, testCode); }
void AuthenticationTest::testcase07(Text testCode) { Report(true, testCode); }
void AuthenticationTest::testcase08(Text testCode) { Report(false, testCode); }

}  // namespace QuorVia::Authentication
