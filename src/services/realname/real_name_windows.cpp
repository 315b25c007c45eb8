/*
 * Leads the player from a typed name and identity number to a stored verification. IfNeedOpen
 * picks the route: run the action at once, offer the identity in the account record through
 * Pop_AlreadyRegister, or open Pop_Authentication. There a click sends the identity to the
 * service, and OnResponse then queries again, reports a failure or hands over to Accept. The close
 * action travels with the window and runs once the window and the root are put away; cancelling
 * the offer passes it on to the next window instead.
 */
#include "services/realname/real_name_windows.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/settings.h"
#include "core/storage/user_data.h"
#include "engine/scene/types.h"
#include "platform/log.h"
#include "sdk/native_bridge.h"
#include "sdk/tools.h"
#include "services/cloud/cos_mgr.h"
#include "services/quiet_json.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_asset.h"
#include "services/realname/authentication_flow.h"
#include "services/realname/id_number.h"

using Client = QuorVia::Authentication::Authentication;
using QuorVia::Core::UserData;

namespace {

constexpr engine::Seconds kPollDelay{0.5F};
constexpr int kMostQueries = 10;

// A missing reply is blamed on the player's network, and any other code on the name and number.
// That includes code 0, which stands here when the service answered but did not pass the identity.
void ShowFailure(int code) {
  const char* cause = code == Client::ResponseData::kNoReply ? "您的网络" : "姓名与身份证号码";
  Authentication_Flow::ShowMsg(fmt::format("实名认证失败,请检查{} \r\n Code:{}", cause, code));
}

// The named child must exist in the window's prefab and carry a T.
template <class T>
engine::Ref<T> Child(const engine::Component& window, const char* name) {
  const engine::Ref<engine::Node> child = window.node()->FindDescendant(name);
  return child->Get<T>();
}

}  // namespace

void Pop_Authentication::Describe(engine::Type<Pop_Authentication>& type) {
  type.Field("tipTxt", &Pop_Authentication::tipTxt);
  type.Field("Btn_IDcheck", &Pop_Authentication::Btn_IDcheck);
  type.Field("Inpt_Name", &Pop_Authentication::Inpt_Name);
  type.Field("Inpt_IDnumber", &Pop_Authentication::Inpt_IDnumber);
  type.Field("Img_Name", &Pop_Authentication::Img_Name);
  type.Field("Img_IDnumber", &Pop_Authentication::Img_IDnumber);
}

// While the window is open a further call does nothing, and its action is dropped.
void Pop_Authentication::IfNeedOpen(engine::Node* parent, engine::Action closeAction, bool showQuickService) {
  if (instance()) return;
  const UserData& record = UserData::GetData();
  const bool verified = Authentication_Flow::isAuth();
  // The record holds a full identity, yet the player does not count as verified: the case for
  // offering it instead of asking the player to type it again.
  const bool quick = !record.idName.value_or("").empty() && !record.idNumber.value_or("").empty() && !verified;
  if (showQuickService && quick) return Pop_AlreadyRegister::Open(parent, std::move(closeAction));
  std::string message;
  // The check stands before verified on purpose. It also refreshes isInWhiteList, which the
  // play-time rule reads, and the short circuit would skip that for verified players if the order
  // were reversed.
  if (CheckAuthenticationIsLegal(AuthData::GetName(), AuthData::GetIDNumber(), AuthData::GetPi(), message) ||
      verified) {
    return engine::Call(closeAction);
  }
  instance() = MakePrefab<Pop_Authentication>("Pop_Authentication", parent);
  instance()->OnOpen(std::move(closeAction));
}

// A non-empty pi alone decides. Name and number serve only to refresh the white-list flag, which
// keeps its former value when pi is empty.
bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string& name, const std::string& number,
                                                    const std::string& pi, std::string& message) {
  message.clear();
  if (pi.empty()) {
    platform::LogInfo("=====>Authentication:还未成功实名认证过");
    return false;
  }
  isInWhiteList() = m_WhiteList().CheckIsInWhiteList(number, name);
  return true;
}

bool Pop_Authentication::CheckChinaIDCardNumberFormat(const std::string& number) {
  const std::optional<std::string_view> fault = id_number::Fault(number);
  if (fault) Log::i("CheckChinaIDCardNumber 身份证校验失败 " + std::string(*fault));
  return !fault;
}

// The result of the latest white-list test, kept for the whole run. Pop_NonageTip::IfNeedOpen
// reads it to spare listed players the age check.
bool& Pop_Authentication::isInWhiteList() {
  struct LastTest {
    bool passed = false;
  };
  return engine::Global<LastTest>().passed;
}

const AuthenticationWhite& Pop_Authentication::m_WhiteList() {
  struct List {
    std::optional<AuthenticationWhite> whiteList;
  };
  std::optional<AuthenticationWhite>& whiteList = engine::Global<List>().whiteList;
  if (!whiteList) {
    // A missing or malformed list becomes an empty one. That is kept too, so the setting is not
    // read again.
    whiteList = ReadQuietly<AuthenticationWhite>(Settings::Text("Cfg/AuthenticationWhiteList").value_or(""))
                    .value_or(AuthenticationWhite());
  }
  return *whiteList;
}

void Pop_Authentication::Awake() {
  if (!Q_SDK::Tools::IsDev()) return;
  OfferTestIdentity("Btn_Test成年", "林成年", id_number::kSampleAdult);
  OfferTestIdentity("Btn_Test未成年", "林小小", id_number::kSampleMinor);
}

// Shows a button that fills in a ready identity; Awake offers these in development builds only.
void Pop_Authentication::OfferTestIdentity(const char* button, const char* testName, const char* number) {
  const auto fill = Child<engine::Button>(*this, button);
  fill->node()->SetActive(true);
  fill->onClick.AddListener(Guard([this, testName, number] {
    if (checking_) return;
    // The members are set along with the inputs, because they are what a click on the check button
    // sends.
    Inpt_Name->SetText(name = testName);
    Inpt_IDnumber->SetText(idNumber = number);
  }));
}

void Pop_Authentication::OnEnable() {
  BindButton(Btn_IDcheck, this, &Pop_Authentication::OnBtn_IDcheckClick);
  // Either input ending its edit takes over both texts. During a check the edit is ignored, so the
  // inputs may then show something other than the identity being checked.
  const auto take = Guard([this] {
    if (checking_) return;
    name = Inpt_Name->GetText();
    idNumber = Inpt_IDnumber->GetText();
  });
  Inpt_Name->onEndEdit.AddListener(take);
  Inpt_IDnumber->onEndEdit.AddListener(take);
}

void Pop_Authentication::OnDisable() {
  UnbindButton(Btn_IDcheck);
  for (engine::InputField* input : {Inpt_Name.get(), Inpt_IDnumber.get()}) {
    // An input may already be gone when the window is torn down.
    if (input) input->onEndEdit.RemoveAllListeners();
  }
}

void Pop_Authentication::OnDestroy() {
  // The reply that would hide it no longer reaches this window.
  if (checking_ && !engine::IsQuitting()) NativeLoadingDialog::HideLoading();
}

void Pop_Authentication::OnBtn_IDcheckClick() {
  isInWhiteList() = m_WhiteList().CheckIsInWhiteList(idNumber, name);
  // A listed player never reaches the service. The "0" makes pi non-empty, which is all that
  // CheckAuthenticationIsLegal asks for. The account record and the cloud are left alone here,
  // unlike in Accept.
  if (isInWhiteList()) {
    AuthData::SaveAuthentication(name, idNumber);
    AuthData::SavePi("0");
    return Closed();
  }
  requestCount = 0;
  checking_ = true;
  // QueryIdCard sends the same digest of the number to ask about this request, so idNumber must
  // not change until the final answer.
  Client::GetIdCard(name, idNumber, Q_SDK::Tools::md5(idNumber),
                    Guard([this](const ResponseData& response) { OnResponse(response); }));
}

// One polling step: it waits half a second, counts itself and asks once. OnResponse starts the
// next step if the result is still pending.
engine::Routine Pop_Authentication::QueryIdCard() {
  co_await kPollDelay;
  ++requestCount;
  Client::QueryIdCard(Q_SDK::Tools::md5(idNumber),
                      Guard([this](const ResponseData& response) { OnResponse(response); }));
}

void Pop_Authentication::OnResponse(const ResponseData& response) {
  const bool pending = response.errcode == 0 && response.status == ResponseData::kInProgress;
  // The first reply arrives with a count of 0 and starts query 1. If the reply to query 10 is
  // still pending, 10 < 10 fails and polling ends, after at least 10 * 0.5 = 5 seconds of waiting.
  // Until then checking_ stays set and the loading dialog stays up.
  if (pending && requestCount < kMostQueries) {
    Log::w(fmt::format("第{}次查询认证结果", requestCount));
    StartRoutine("QueryIdCard", QueryIdCard());
    return;
  }
  checking_ = false;
  NativeLoadingDialog::HideLoading();
  // Still pending with the queries used up. The player is told of a failure and may click again,
  // which starts the count anew.
  if (pending) {
    Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
    return Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
  }
  if (response.errcode != 0) {
    Log::w(fmt::format("实名认证请求失败 ErroCode:{}  msg:{}", response.errcode, response.errmsg));
  } else if (response.status == ResponseData::kPassed) {
    return Accept(response.pi);
  } else if (response.status != ResponseData::kFailed) {
    // An unknown status is logged, then reported to the player like a refusal.
    Log::w(fmt::format("未知的认证结果类型:{}", response.status));
  }
  ShowFailure(response.errcode);
}

// Stores the verified identity twice: in AuthData, which IfNeedOpen consults, and in the account
// record. From the record Pop_AlreadyRegister can offer it again where the player does not count
// as verified.
void Pop_Authentication::Accept(const std::string& pi) {
  AuthData::SaveAuthentication(name, idNumber);
  AuthData::SavePi(pi);
  UserData& record = UserData::GetData();
  record.tkId = Q_SDK::Tools::GetTkID();
  record.idName = name;
  record.idNumber = idNumber;
  record.Save();
  CosMgr::Instance().PutUser();
  Closed();
}

void Pop_Authentication::Closed() {
  if (!closeAction) platform::LogInfo("==Pop_Authentication closeAction is null");
  Dismiss();
  // Must come before the action. If that opens the next window, taking the root away afterwards
  // would take the window with it.
  Authentication_Flow::DestroyRoot(false);
  engine::Call(std::exchange(closeAction, {}));
}

void Pop_AlreadyRegister::Open(engine::Node* parent, engine::Action closeAction) {
  MakePrefab<Pop_AlreadyRegister>("Pop_AlreadyRegister", parent)->closeAction = std::move(closeAction);
}

std::string Pop_AlreadyRegister::GetxxxString(const std::string& text, int startIndex) {
  // The index is that of the last character kept, so 0 keeps one and 3 keeps four:
  // 910000199001010004 becomes 9100 and 14 stars. A negative index masks everything.
  return id_number::Masked(text, static_cast<size_t>(std::max(startIndex + 1, 0)));
}

void Pop_AlreadyRegister::Start() {
  BindButton(Child<engine::Button>(*this, "Btn_Know"), this, &Pop_AlreadyRegister::OnBtn_KnowClick);
  BindButton(Child<engine::Button>(*this, "Btn_Cancel"), this, &Pop_AlreadyRegister::OnBtn_Cancel);
  const UserData& record = UserData::GetData(true);
  Child<engine::Text>(*this, "cardID")
      ->SetText("姓名:" + GetxxxString(record.idName.value_or(""), 0) +
                " \n身份证:" + GetxxxString(record.idNumber.value_or(""), 3));
}

// Takes the identity over from the record as it stands, without asking the service again.
void Pop_AlreadyRegister::OnBtn_KnowClick() {
  const UserData& record = UserData::GetData();
  AuthData::SaveAuthentication(record.idName.value_or(""), record.idNumber.value_or(""));
  Closed();
}

void Pop_AlreadyRegister::OnBtn_Cancel() {
  engine::Destroy(node());
  // The action is handed on, not run. The false keeps IfNeedOpen from offering the same record
  // again, so the player gets the window for typing.
  Authentication_Flow::ShowAuthenticationPop(std::exchange(closeAction, {}), false);
}

void Pop_AlreadyRegister::Closed() {
  engine::Destroy(node());
  Authentication_Flow::DestroyRoot(false);
  engine::Call(std::exchange(closeAction, {}));
}

void Pop_AgeTip::Describe(engine::Type<Pop_AgeTip>& type) {
  type.Field("Btn_Know", &Pop_AgeTip::Btn_Know);
  type.Field("m_Text", &Pop_AgeTip::m_Text);
}

// Nothing waits for this window, so there is no action to run.
void Pop_AgeTip::Closed() {
  Dismiss();
  Authentication_Flow::DestroyRoot(true);
}
