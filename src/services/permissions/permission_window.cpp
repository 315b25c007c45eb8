/*
 * Asks the player to accept the policies and lists the permissions the game is about to request.
 * IfNeedOpen collects what is not yet granted, OnOpen keeps what the configuration can explain,
 * and OnRefreshUI builds the rows. Accepting stores the agreement, sends the request and closes
 * the window, after which the caller's closeAction runs. A second component opens the terms and
 * the privacy policy.
 */
#include "services/permissions/permission_window.h"

#include <set>

#include <fmt/format.h>

#include "core/build_setting.h"
#include "core/log.h"
#include "engine/scene/types.h"
#include "platform/log.h"
#include "sdk/native_bridge.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_flow.h"

using QuorVia::Core::BuildSetting;

namespace {

constexpr int kTapsToToggleLog = 5;

}  // namespace

void Sol_PermissionCell::Describe(engine::Type<Sol_PermissionCell>& type) {
  type.Field("name", &Sol_PermissionCell::name);
  type.Field("des", &Sol_PermissionCell::des);
  type.Field("icon", &Sol_PermissionCell::icon);
}

void Sol_PermissionCell::Init(const PermissionItem& permissionItem) {
  des->SetText(permissionItem.des);
  name->SetText(permissionItem.name);
  icon->sprite = engine::FindAsset<engine::Sprite>(permissionItem.icon);
}

void Pop_PermissionsRequest::Describe(engine::Type<Pop_PermissionsRequest>& type) {
  type.Field("Sol_PermissionCell", &Pop_PermissionsRequest::Sol_PermissionCell);
  type.Field("Tran_PermissionsContent", &Pop_PermissionsRequest::Tran_PermissionsContent);
  type.Field("Tran_Permission", &Pop_PermissionsRequest::Tran_Permission);
  type.Field("Tran_Empty", &Pop_PermissionsRequest::Tran_Empty);
  type.Field("Btn_Permissions", &Pop_PermissionsRequest::Btn_Permissions);
  type.Field("Btn_Refuse", &Pop_PermissionsRequest::Btn_Refuse);
  type.Handler("Btn_OpenLog", &Pop_PermissionsRequest::Btn_OpenLog);
}

void Pop_PermissionsRequest::IfNeedOpen(const std::vector<std::string>& permissions, engine::Node* content,
                                        engine::Action closeAction) {
  // One window at a time: a call while it is open is ignored, and its closeAction is not run.
  if (instance()) return;
  // Once the agreement is stored, the window is skipped and the caller goes on at once, whatever
  // permissions are missing.
  if (AuthData::IsAgreement()) return engine::Call(closeAction);
  std::vector<std::string> waiting;
  for (const std::string& permission : permissions) {
    if (permission.empty() || AndroidJavaClassMgr::Instance().GetAppUtils().HasPermission(permission)) continue;
    waiting.push_back(permission);
    platform::LogInfo("=====>PermissionsRequest:需要请求权限[" + permission + "]");
  }
  // Opens even when nothing is waiting, because the agreement itself is still needed.
  instance() = MakePrefab<Pop_PermissionsRequest>("Pop_PermissionsRequest", content);
  instance()->OnOpen(waiting, std::move(closeAction));
  // Must follow OnOpen, which fills the configuration and the waiting list read here.
  instance()->OnRefreshUI();
}

void Pop_PermissionsRequest::OnOpen(const std::vector<std::string>& waiting, engine::Action action) {
  cfg = PermissionCfg::Load();
  waiteRequest = waiting;
  // A permission without an explanation is dropped, so it is neither shown nor requested. With an
  // empty configuration that drops the whole list.
  std::erase_if(waiteRequest, [this](const std::string& permission) { return !cfg.Find(permission); });
  closeAction = std::move(action);
}

void Pop_PermissionsRequest::OnRefreshUI() {
  // The cell serves as the template for the rows, so it stays hidden and only its copies are
  // switched on.
  Sol_PermissionCell->node()->SetActive(false);
  // The list is emptied before the old rows are destroyed, so a repeated refresh does not double
  // them.
  for (engine::Node* row : std::exchange(solPermissionCells, {})) engine::Destroy(row);
  std::set<const PermissionItem*> shown;
  for (const std::string& permission : waiteRequest) {
    const PermissionItem* item = cfg.Find(permission);
    // Permissions that share an item get one row: three waiting permissions, two of them under the
    // same item, make two rows.
    if (!item || !shown.insert(item).second) continue;
    engine::Node* row = engine::Instantiate(Sol_PermissionCell->node(), Tran_PermissionsContent);
    // The leading :: is needed because the member of the same name hides the class.
    row->Get<::Sol_PermissionCell>()->Init(*item);
    row->SetActive(true);
    solPermissionCells.emplace_back(row);
  }
  Btn_Permissions->interactable = true;
  Tran_Permission->SetActive(!waiteRequest.empty());
  Tran_Empty->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::OnEnable() {
  BindButton(Btn_Refuse, this, &Pop_PermissionsRequest::OnBtn_RefuseClick);
  BindButton(Btn_Permissions, this, &Pop_PermissionsRequest::OnBtn_PermissionsClick);
  const auto denied = Guard([this](const std::string& permission) { PermissionDenied(permission); });
  // Starting from a fresh object keeps a window that is enabled again from hearing each answer
  // twice.
  permissionCallbacks = PermissionCallbacks();
  permissionCallbacks->PermissionGranted.Subscribe(
      Guard([this](const std::string& permission) { PermissionGranted(permission); }));
  permissionCallbacks->PermissionDenied.Subscribe(denied);
  permissionCallbacks->PermissionDeniedAndDontAskAgain.Subscribe(denied);
}

void Pop_PermissionsRequest::OnDisable() {
  UnbindButton(Btn_Refuse);
  UnbindButton(Btn_Permissions);
  permissionCallbacks.reset();
}

// Refusing only shows a message; the window stays open.
void Pop_PermissionsRequest::OnBtn_RefuseClick() { Authentication_Flow::ShowMsg("须同意才能进入游戏"); }

void Pop_PermissionsRequest::OnBtn_PermissionsClick() {
  // Stored before the system has answered, so denied permissions do not bring the window back.
  AuthData::SaveAgreement("1");
  den.clear();
  // The names go out as one comma-separated text. This must come before Closed, which dismisses
  // the window that owns the list.
  if (!waiteRequest.empty()) Q_SDK::Tools::RequestPermissions(fmt::format("{}", fmt::join(waiteRequest, ",")));
  Btn_Permissions->interactable = false;
  // Does not wait for the answers.
  Closed();
}

void Pop_PermissionsRequest::PermissionGranted(const std::string& permissionName) {
  std::erase(waiteRequest, permissionName);
  CheckEnd();
}

void Pop_PermissionsRequest::PermissionDenied(const std::string& permissionName) {
  den.push_back(permissionName);
  std::erase(waiteRequest, permissionName);
  CheckEnd();
}

// With two permissions waiting, the first answer leaves one and the window stays; the second
// empties the list and closes it. A denial counts as an answer just like a grant.
void Pop_PermissionsRequest::CheckEnd() {
  if (waiteRequest.empty()) Closed();
}

void Pop_PermissionsRequest::Closed() {
  Dismiss();
  Authentication_Flow::DestroyRoot(false);
  // The action is taken out of the member before it runs, so it runs at most once even if both the
  // button and a last answer lead here.
  engine::Call(std::exchange(closeAction, {}));
}

void Pop_PermissionsRequest::Btn_OpenLog() {
  // The first four taps only count; the fifth toggles forced logging and starts the count again.
  // Time between taps does not matter.
  if (++touchCount < kTapsToToggleLog) return;
  Log::SetForceOpenLog(!Log::ForceOpenLog());
  touchCount = 0;
}

// The buttons are told apart only by these names: m_Button1 opens the terms, m_Button2 the privacy
// policy.
void UserPermissionRequest::Describe(engine::Type<UserPermissionRequest>& type) {
  type.Field("m_Button1", &UserPermissionRequest::m_Button1);
  type.Field("m_Button2", &UserPermissionRequest::m_Button2);
}

void UserPermissionRequest::OnEnable() {
  BindButton(m_Button1, this, &UserPermissionRequest::OnClickButton1);
  BindButton(m_Button2, this, &UserPermissionRequest::OnClickButton2);
}

void UserPermissionRequest::OnDisable() {
  UnbindButton(m_Button1);
  UnbindButton(m_Button2);
}

void UserPermissionRequest::OnClickButton1() {
  platform::LogInfo("点击 用户协议 按钮");
  QSDK::ShowWeb(BuildSetting::TermsUrl());
}

void UserPermissionRequest::OnClickButton2() {
  platform::LogInfo("点击 隐私政策 按钮");
  QSDK::ShowWeb(BuildSetting::PrivacyUrl());
}
