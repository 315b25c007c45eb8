#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct NotificationRequest {
  int id = 0;
  std::int64_t delay_milliseconds = 0;
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = true;
  std::string sound_name;
  bool vibrate = true;
  bool lights = true;
  std::string big_icon;
  std::string small_icon;
  int accent_color = 0;  // 0xRRGGBB
  std::string package_name;
  std::string channel;
  // A tap comes back as this message, with the id as text, to the scene object of this name.
  std::string receiver;
  std::string receiver_method;
};

// The device's side of the SDK. Answers come back later, on the main thread, as messages to the scene object "Q_SDK".
// Each default is the neutral answer of a device that lacks the feature.
class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;

  virtual std::string PackageName() { return {}; }
  virtual std::string AppVersion() { return {}; }
  virtual std::string VersionCode() { return {}; }
  virtual std::string Uuid() { return {}; }
  virtual std::string Imei() { return {}; }
  virtual std::string AndroidId() { return {}; }
  virtual std::string InternalPath() { return {}; }
  virtual std::string FreeMegabytes() { return "100"; }
  virtual bool IsAppInstalled(const std::string& /*package_name*/) { return false; }
  virtual bool HasPermission(const std::string& /*permission*/) { return true; }
  // Both lists are separated by commas.
  virtual std::string Permissions() { return {}; }
  virtual void RequestPermissions(const std::string& /*permissions*/) {}

  // Blocks all input until it is hidden.
  virtual void ShowProgressDialog(const std::string& /*title*/, const std::string& /*message*/) {}
  virtual void HideProgressDialog() {}
  // Answers AlertCallBack with "1" or "2". A button without a text is left out.
  virtual void ShowAlert(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*first*/,
                         const std::string& /*second*/) {}
  // Answers PrivacyCall when the player agrees.
  virtual void ShowPrivacyDialog(const std::string& /*title*/, const std::string& /*content*/,
                                 const std::string& /*protocol*/, const std::string& /*button*/) {}
  virtual void ShowWeb(const std::string& /*url*/) {}
  virtual void CopyTextToClipboard(const std::string& /*text*/) {}

  virtual bool IsNotificationOpen() { return true; }
  virtual void OpenNotificationSetting() {}
  virtual void SetNotification(const NotificationRequest& /*request*/) {}
  virtual void CancelPendingNotification(int /*id*/) {}

  virtual void InitSelfCrash() {}
  virtual void TestCrash() {}
  virtual void ExitGame() {}
  virtual void ReStart() {}
};

}  // namespace platform
