#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "platform/device_bridge.h"

namespace platform {
class Host;
}

namespace local {

class DeviceDialog;

// A desktop in the part of the device. It has no phone identifiers or other apps but, if so set, the store's, and
// grants what it is asked for.
class DesktopBridge final : public platform::DeviceBridge {
 public:
  explicit DesktopBridge(platform::Host& host);
  ~DesktopBridge() override;

  std::string PackageName() override { return "games.casebook"; }
  std::string AppVersion() override;
  std::string VersionCode() override;
  std::string Uuid() override;
  std::string InternalPath() override;
  std::string FreeMegabytes() override;

  // Only the store's app, when the setting says that it is there.
  bool IsAppInstalled(const std::string& package_name) override;
  bool HasPermission(const std::string& permission) override { return granted_.contains(permission); }
  void RequestPermissions(const std::string& permissions) override;

  void ShowProgressDialog(const std::string& title, const std::string& message) override;
  void HideProgressDialog() override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& first,
                 const std::string& second) override;
  void ShowPrivacyDialog(const std::string& title, const std::string& content, const std::string& protocol,
                         const std::string& button) override;
  void ShowWeb(const std::string& url) override;
  void CopyTextToClipboard(const std::string& text) override;

  void SetNotification(const platform::NotificationRequest& request) override;
  void CancelPendingNotification(int id) override;

  void InitSelfCrash() override;
  void TestCrash() override;
  void ExitGame() override;
  void ReStart() override;

 private:
  platform::Host& host_;
  std::set<std::string> granted_;
  engine::Ref<DeviceDialog> progress_;
  engine::Ref<DeviceDialog> alert_;
  // Kept after a cancel: a click on a reminder first brings the game back, which cancels them all.
  std::map<int, platform::NotificationRequest> notifications_;
};

}  // namespace local
