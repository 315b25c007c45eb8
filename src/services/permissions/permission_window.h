#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/permissions/permission_cfg.h"
#include "services/service_window.h"

class Sol_PermissionCell : public engine::Component {
 public:
  static void Describe(engine::Type<Sol_PermissionCell>& type);
  void Init(const PermissionItem& permissionItem);

 private:
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Image> icon;
};

// Explains the permissions that the game is about to ask for. It stays until the player agrees.
class Pop_PermissionsRequest : public SingleWindow<Pop_PermissionsRequest> {
 public:
  static void Describe(engine::Type<Pop_PermissionsRequest>& type);
  static void IfNeedOpen(const std::vector<std::string>& permissions, engine::Node* content,
                         engine::Action closeAction);

  void OnEnable() override;
  void OnDisable() override;
  // A hidden button: every fifth tap turns the info log on or off.
  void Btn_OpenLog();

  std::optional<PermissionCallbacks> permissionCallbacks;

 private:
  void OnOpen(const std::vector<std::string>& waiting, engine::Action action);
  void OnRefreshUI();
  void OnBtn_RefuseClick();
  void OnBtn_PermissionsClick();
  void PermissionGranted(const std::string& permissionName);
  void PermissionDenied(const std::string& permissionName);
  void CheckEnd();
  void Closed();

  engine::Ref<::Sol_PermissionCell> Sol_PermissionCell;
  engine::Ref<engine::Node> Tran_PermissionsContent;
  engine::Ref<engine::Node> Tran_Permission;
  engine::Ref<engine::Node> Tran_Empty;
  engine::Ref<engine::Button> Btn_Permissions;
  engine::Ref<engine::Button> Btn_Refuse;
  std::vector<engine::Ref<engine::Node>> solPermissionCells;
  PermissionCfg cfg;
  std::vector<std::string> waiteRequest;
  std::vector<std::string> den;
  engine::Action closeAction;
  int touchCount = 0;
};

// The links to the user agreement and the privacy policy.
class UserPermissionRequest : public engine::Component {
 public:
  static void Describe(engine::Type<UserPermissionRequest>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnClickButton1();
  void OnClickButton2();

 private:
  engine::Ref<engine::Button> m_Button1;
  engine::Ref<engine::Button> m_Button2;
};
