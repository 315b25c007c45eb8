/*
 * Leads the player through the agreement, the real-name check and the age tip, and manages the
 * node under which their windows open. An entry point first makes sure that the flow is
 * initialised, takes a shortcut where the build, the store or TapTap settles the matter, and
 * otherwise opens a window with the next step as its callback. All calls share one FlowState. The
 * node is hidden or destroyed when a step is over, and RootTransform brings it back or makes a new
 * one on demand.
 */
#include "services/realname/authentication_flow.h"

#include <algorithm>
#include <array>

#include "core/storage/user_data.h"
#include "core/text.h"
#include "platform/log.h"
#include "sdk/platform_flags.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "services/cloud/cos_mgr.h"
#include "services/permissions/permission_window.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_root.h"
#include "services/realname/id_number.h"
#include "services/realname/play_time_rule.h"
#include "services/realname/real_name_windows.h"
#include "services/realname/tap_tap.h"
#include "services/service_settings.h"

using QuorVia::Core::UserData;

namespace {

// These stores verify their players themselves.
constexpr std::array<std::string_view, 4> kVerifyingChannels = {"M233", "Oppo", "MMY", "Vivo"};

// `_root` is the node and `root` the AuthenticationRoot component on it. A node handed to Init may
// lack that component, which is why `root` is tested before use.
struct FlowState {
  engine::Ref<engine::Node> _root;
  bool isInit = false;
  engine::Ref<AuthenticationRoot> root;
  std::string _taptapClientID;
  engine::Action _endCall;
};

FlowState& State() { return engine::Global<FlowState>(); }

void InitIfNeeded() {
  if (!State().isInit) Authentication_Flow::Init_internal(nullptr);
}

void SetBackground(void (AuthenticationRoot::*set)()) {
  if (AuthenticationRoot* root = State().root) (root->*set)();
}

// The root goes first, so that it cannot take with it a window that the action opens for the next step.
void Finish(const engine::Action& endAction) {
  Authentication_Flow::DestroyRoot(true);
  engine::Call(endAction);
}

// Local values win. If the local idName is "A" and the cloud's is "B", "A" stays; an unset or
// empty local tkId takes the cloud's value.
void FillGapsFrom(const UserData& cloud) {
  UserData& local = UserData::GetData();
  for (const auto field : {&UserData::idName, &UserData::idNumber, &UserData::tkId}) {
    if ((local.*field).value_or("").empty()) local.*field = cloud.*field;
  }
}

}  // namespace

void Authentication_Flow::Init(engine::Node* root, bool isReqPermissions, const std::string& taptapClientID) {
  Init_internal(root);
  CheckGetUser();
  // Stored ahead of TapTapInit, so that TapTapClientID already returns it from there on.
  State()._taptapClientID = taptapClientID;
  TapTap::Instance()->TapTapInit();
  if (isReqPermissions && !AuthData::IsAgreement()) Q_SDK::Tools::RequestPermissions(Q_SDK::Tools::GetPermisions());
}

// Without a node, the prefab is made at once only for a player who is not yet verified; for others
// it waits until a window needs it.
void Authentication_Flow::Init_internal(engine::Node* root) {
  if (root) {
    State()._root = root;
    State().root = root->Get<AuthenticationRoot>();
  } else if (!isAuth()) {
    RootTransform();
  }
  State().isInit = true;
}

bool Authentication_Flow::CheckInit() { return State().isInit; }

void Authentication_Flow::CheckGetUser() {
  if (isTapTapInstalled() || AuthData::IsGetCosUser()) return;
  UserData::GetData();  // into memory, before the download replaces its file
  CosMgr::Instance().GetUser([](const CosRet& ret) {
    if (ret.IsSuc()) {
      if (const std::optional<UserData> cloud = UserData::ParseData()) FillGapsFrom(*cloud);
      // Saved even if the downloaded copy could not be parsed: the download has replaced the file,
      // and the local data is in memory only.
      UserData::GetData().Save();
    }
    // Not found counts as done, since there is nothing to merge. Any other failure leaves the flag
    // unset, and the next Init asks again.
    if (ret.IsSuc() || ret.code == CosRet::kNotFound) AuthData::SaveGetCosUserState();
  });
}

bool Authentication_Flow::isAuth() { return AuthData::IsAuthenticationSuc(); }

bool Authentication_Flow::isNonage() {
  return Pop_NonageTip::CalculateAge(AuthData::GetIDNumber()) < id_number::kAdultAge;
}

// An installed app is not enough: TapTap must also be initialised, so the answer can change in the
// course of a session.
bool Authentication_Flow::isTapTapInstalled() {
  return Q_SDK::Tools::isAppInstalled(ServiceSettings::Get().taptapPackage) && TapTap::Instance()->isInit;
}

// More than a query: when it returns true, it has stored the placeholder identity and destroyed
// the root.
bool Authentication_Flow::IsEn() {
  if (!ServiceSettings::Get().carriesMaxModule) return false;
  AuthData::SaveAuthentication();
  DestroyRoot(true);
  return true;
}

const std::string& Authentication_Flow::TapTapClientID() { return State()._taptapClientID; }
engine::Action& Authentication_Flow::EndCall() { return State()._endCall; }

engine::Node* Authentication_Flow::RootTransform() {
  // DestroyRoot does not clear `_root`, so a node that is already marked for destruction can still
  // be found here and has to be replaced.
  if (!State()._root || State()._root->IsDoomed()) {
    CreateRootTransform();
  } else if (State().root && engine::ActiveEventSystems() > 0) {
    State().root->EventSystem()->SetActive(false);
  }
  // DestroyRoot(false) only hides the node; this shows it again for the next window.
  State()._root->SetActive(true);
  return State()._root;
}

void Authentication_Flow::CreateRootTransform() {
  // Counted before the prefab exists, or the prefab's own event system could be counted as another
  // one and be switched off.
  const bool another = engine::ActiveEventSystems() > 0;
  State().root = MakePrefab<AuthenticationRoot>("AuthenticationRoot", nullptr);
  State()._root = State().root->node();
  State().root->EventSystem()->SetActive(!another);
}

void Authentication_Flow::DestroyRoot(bool remove) {
  engine::Node* root = State()._root;
  if (!root) return;
  root->SetActive(false);
  if (remove) engine::Destroy(root);
}

void Authentication_Flow::ShowMsg(const std::string& message) {
  if (CheckInit()) AuthenticationToast::Show(message);
}

void Authentication_Flow::ShowPrivacyPop(engine::Action endAction, bool /*cosUser*/) {
  InitIfNeeded();
  // IsEn comes first in the condition, so its side effects happen on every platform. Where it
  // returns true, and on Android, the agreement is stored without a window and the root is
  // destroyed; ExplainPermissions leaves the root in place.
  if (!IsEn() && !Q_SDK::Platform::IsAndroid()) {
    return ExplainPermissions(Q_SDK::Tools::GetPermisions(), std::move(endAction));
  }
  AuthData::SaveAgreement("1");
  Finish(endAction);
}

void Authentication_Flow::ExplainPermissions(const std::string& permissions, engine::Action endAction) {
  InitIfNeeded();
  const auto agreed = [endAction = std::move(endAction)] {
    SetBackground(&AuthenticationRoot::SetBgColorClear);
    engine::Call(endAction);
  };
  if (AuthData::IsAgreement()) return agreed();
  // The root has to exist before the background is set, because SetBackground does nothing without
  // its component. `agreed` clears the background again when the window is done.
  engine::Node* root = RootTransform();
  SetBackground(&AuthenticationRoot::SetBgColorBack);
  Pop_PermissionsRequest::IfNeedOpen(text::Split(permissions, ','), root, agreed);
}

void Authentication_Flow::ShowAuthenticationPop(engine::Action endAction, bool showQuickService) {
  InitIfNeeded();
  // All three ways out of this method end in `finish`: the shortcut at once, TapTap when its own
  // check calls back, and the real-name window after the age tip.
  const auto finish = [endAction = std::move(endAction)] { Finish(endAction); };
  if (ServiceSettings::Get().carriesMaxModule || std::ranges::count(kVerifyingChannels, QSDK::ChannelName()) > 0) {
    AuthData::SaveAuthentication();
    return finish();
  }
  if (isTapTapInstalled()) return TapTap::Instance()->TapTapAnti(finish);
  engine::Node* root = RootTransform();
  SetBackground(&AuthenticationRoot::SetBgColorHalfBack);
  // The inner callback asks for the root again instead of capturing `root`, since the node may
  // have been replaced by the time the player is through.
  Pop_Authentication::IfNeedOpen(
      root, [finish] { Pop_NonageTip::IfNeedOpen(RootTransform(), finish); }, showQuickService);
}

void Authentication_Flow::CheckIsAuthentication() {
  if (isAuth()) return CheckIsNonage();
  InitIfNeeded();  // or the window's messages would not show
  Pop_Authentication::IfNeedOpen(RootTransform(), CheckIsNonage, true);
}

// Reached both by players who were verified before and by those who have just come through the
// window, so writing the flag may merely repeat it.
void Authentication_Flow::CheckIsNonage() {
  AuthData::SaveAuthenticationSuc();
  QSDK::Init();
  if (!EndCall()) platform::LogInfo(" == Authentication_Flow _endCall is NUll");
  engine::Call(EndCall());
  // Opened after the end action and with no action of its own, so nothing waits for this tip,
  // unlike in ShowAuthenticationPop. RootTransform makes a new root if the end action has
  // destroyed the old one.
  Pop_NonageTip::IfNeedOpen(RootTransform(), {});
}

void Authentication_Flow::OpenAgeTip(const std::string& text) {
  InitIfNeeded();
  Pop_AgeTip::instance() = MakePrefab<Pop_AgeTip>("Pop_AgeTip", RootTransform());
  // An empty text leaves the wording that the prefab came with.
  if (!text.empty()) Pop_AgeTip::instance()->m_Text->SetText(text);
}
