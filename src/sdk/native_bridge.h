/*
 * Gives the SDK one shared object through which it reaches the device. Nearly all calls forward to
 * a replaceable platform::DeviceBridge, so the device is chosen by a single SetAppUtils call at
 * start-up. The loading dialog is a static front for the same object, while the iOS class stands
 * apart and returns fixed values.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/device_bridge.h"

// Everything that the SDK asks of the device. Until a device is plugged in, each call gives its neutral value.
class AndroidJavaClassMgr {
 public:
  static AndroidJavaClassMgr& Instance();

  // The pointer must not be null, because the forwarding methods dereference it unchecked. Plug
  // the device in before the first GetInternalPath: a path cached from an earlier device is not
  // cleared here.
  void SetAppUtils(std::shared_ptr<platform::DeviceBridge> device) { appUtils_ = std::move(device); }
  // The reference is good only while this device stays plugged in; a later SetAppUtils may destroy
  // the object, so don't store it.
  platform::DeviceBridge& GetAppUtils() { return *appUtils_; }
  // A desktop has neither.
  void* GetCurrentActivity() { return nullptr; }
  void* GetCurApplication() { return nullptr; }

  std::string GetPackageName() { return appUtils_->PackageName(); }
  // A second name for the same value; both ask the device on each call.
  std::string GetPackageName2() { return GetPackageName(); }
  std::string GetAppVer() { return appUtils_->AppVersion(); }
  std::string GetAppVersionCode() { return appUtils_->VersionCode(); }
  std::string GetUUID() { return appUtils_->Uuid(); }
  std::string GetIMEI() { return appUtils_->Imei(); }
  // The one getter here that catches the device's exceptions; the others let them through to the
  // caller.
  std::string GetAndroidID();
  std::string GetInternalPath();
  std::string GetFreeSpace() { return appUtils_->FreeMegabytes(); }
  std::string GetPermisions() { return appUtils_->Permissions(); }
  void RequestPermissions(const std::string& permissions) { appUtils_->RequestPermissions(permissions); }
  // An empty name is answered with false without asking the device.
  bool isAppInstalled(const std::string& name) { return !name.empty() && appUtils_->IsAppInstalled(name); }
  bool IsDev();

  void ShowLoading(const std::string& title, const std::string& msg) { appUtils_->ShowProgressDialog(title, msg); }
  void HideLoading() { appUtils_->HideProgressDialog(); }
  void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                 const std::string& sTwoBtn) {
    appUtils_->ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
  }
  void ShowPrivacy(const std::string& sTitle, const std::string& sContent, const std::string& sProtocol,
                   const std::string& sBtnText) {
    appUtils_->ShowPrivacyDialog(sTitle, sContent, sProtocol, sBtnText);
  }
  void ShowPrivacyWeb(const std::string& sUrl) { appUtils_->ShowWeb(sUrl); }
  void CopyTextToClipboard(const std::string& text) { appUtils_->CopyTextToClipboard(text); }
  bool IsMessageNotificationServiceOpen() { return appUtils_->IsNotificationOpen(); }
  void OpenNotification() { appUtils_->OpenNotificationSetting(); }

  void InitSelfCrash() { appUtils_->InitSelfCrash(); }
  void TestCrash() { appUtils_->TestCrash(); }
  void ExitGame() { appUtils_->ExitGame(); }
  void ReStart() { appUtils_->ReStart(); }

 private:
  // Starts with a plain DeviceBridge rather than null, so the forwarding calls work before
  // SetAppUtils.
  std::shared_ptr<platform::DeviceBridge> appUtils_ = std::make_shared<platform::DeviceBridge>();
  // Empty means not fetched yet.
  std::string internalPath_;
};

// The device's modal loading dialog.
class NativeLoadingDialog {
 public:
  // Both texts may be left out; the device then gets empty strings.
  static void ShowLoading(const std::string& title = "", const std::string& msg = "");
  static void HideLoading();
};

// The iOS entry points. In any other build they do nothing.
class DeviceInfo_IOS {
 public:
  using Text = const std::string&;

  // Parameter names are commented out because the empty bodies don't use them, which avoids
  // unused-parameter warnings while still showing the argument order.
  static void showLoading(Text /*title*/, Text /*msg*/) {}
  static void hideLoading() {}
  static void ShowPrivacy(Text /*title*/, Text /*content*/, Text /*protocol*/, Text /*button*/) {}
  static void ShowPrivacyWeb(Text /*url*/) {}
  static void OpenNotification() {}
  static void Q_ShowAlert(Text /*title*/, Text /*msg*/, Text /*first*/, Text /*second*/) {}
  static void Q_UnZip(Text /*path*/, Text /*destination*/) {}
  static void Q_CopyTextToClipboard(Text /*text*/) {}
  static void q_CallCrash() {}
  static void q_exit() {}
  static void q_Rater() {}
  // A fixed true, so a caller that asks here goes on as if notifications were enabled.
  static bool IsMessageNotificationServiceOpen() { return true; }
  static bool q_IsDev() { return true; }
  // Callers must accept an empty text from this and from GetAppInfo.
  static std::string GetBundleVersion_IOS() { return {}; }
  static std::string GetAppInfo() { return {}; }
  static std::string Q_GetIdfa() { return "00000000-0000-0000-0000-000000000000"; }
};
