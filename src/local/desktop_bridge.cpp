/*
 * Carries out a phone's device calls by desktop means: dialogs are DeviceDialog objects,
 * notifications are desktop reminders, and leaving the game is a field set on the host. Answers go
 * back to the game through Send, as messages to scene nodes found by name. The bridge hooks the
 * host's reminder callback for as long as it lives, and uses its stored requests to lead a clicked
 * id back to the receiver.
 */
#include "local/desktop_bridge.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "core/text.h"
#include "local/crash_log.h"
#include "local/device_dialog.h"
#include "platform/crypto.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/service_settings.h"

namespace local {
namespace {

constexpr const char* kSdkObject = "Q_SDK";
constexpr int kMegabyteShift = 20;
constexpr double kMilliseconds = 1000;

// The node is looked up when the answer arrives, so a receiver that is gone by then costs only a
// warning.
void Send(const std::string& receiver, const std::string& method, const std::string& argument) {
  engine::Node* node = engine::FindNode(receiver);
  if (!node || !node->SendMessage(method, argument)) {
    platform::LogWarning("No object named " + receiver + " takes the message " + method);
  }
}

void Close(DeviceDialog* dialog) {
  if (dialog) dialog->Close();
}

}  // namespace

DesktopBridge::DesktopBridge(platform::Host& host) : host_(host) {
  host_.desktop.on_reminder_clicked = [this](int id) {
    const auto found = notifications_.find(id);
    if (found != notifications_.end()) Send(found->second.receiver, found->second.receiver_method, std::to_string(id));
  };
}

// The callback captured a bare pointer to this bridge, so it has to go when the bridge does.
DesktopBridge::~DesktopBridge() { host_.desktop.on_reminder_clicked = nullptr; }

std::string DesktopBridge::AppVersion() { return platform::AppVersion(); }
std::string DesktopBridge::VersionCode() { return std::to_string(platform::AppVersionCode()); }
std::string DesktopBridge::InternalPath() { return host_.folders.config; }

bool DesktopBridge::IsAppInstalled(const std::string& package_name) {
  const ServiceSettings& settings = ServiceSettings::Get();
  return settings.storeAppInstalled && package_name == settings.taptapPackage;
}

std::string DesktopBridge::Uuid() {
  // The first 32 of the hash's 64 hex digits are cut 8-4-4-4-12 into the shape of a UUID; no
  // version bits are set. The same device key gives the same id.
  const std::string hex = platform::ToHex(platform::HmacSha256(platform::DeviceKey(host_.folders.config), "device id"));
  return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                     hex.substr(20, 12));
}

std::string DesktopBridge::FreeMegabytes() {
  platform::CreateFolders(host_.folders.saves);
  const std::optional<std::uint64_t> bytes = platform::FreeSpace(host_.folders.saves);
  // The shift divides by 1,048,576 and rounds down, so 5,000,000 bytes give "4". If the space
  // cannot be read, the base class answers instead.
  return bytes ? std::to_string(*bytes >> kMegabyteShift) : DeviceBridge::FreeMegabytes();
}

void DesktopBridge::RequestPermissions(const std::string& permissions) {
  // Each name in the list is granted at once, without asking the player; HasPermission then looks
  // in this set.
  for (const std::string& permission : text::Split(permissions, ',')) granted_.insert(permission);
}

void DesktopBridge::ShowProgressDialog(const std::string& title, const std::string& message) {
  // A second call replaces the dialog that is up instead of stacking another on it.
  Close(progress_);
  progress_ = DeviceDialog::Open("Progress", {title, message});
}

void DesktopBridge::HideProgressDialog() { Close(progress_); }

void DesktopBridge::ShowAlert(const std::string& title, const std::string& message, const std::string& first,
                              const std::string& second) {
  // The SDK keeps the actions of one alert only.
  Close(alert_);
  // The number travels as text: the first button sends "1", the second "2". An empty second
  // caption leaves a single button.
  alert_ = DeviceDialog::Open("Alert", {title, message, {first, second}},
                              [](int button) { Send(kSdkObject, "AlertCallBack", std::to_string(button)); });
}

void DesktopBridge::ShowPrivacyDialog(const std::string& title, const std::string& content, const std::string& protocol,
                                      const std::string& button) {
  // Borrows the alert's template with one button, so the number it reports says nothing and is
  // dropped. The dialog is not kept in alert_, so a later alert does not close it.
  DeviceDialog::Open("Alert", {title, content + "\n" + protocol, {button}},
                     [](int) { Send(kSdkObject, "PrivacyCall", ""); });
}

void DesktopBridge::ShowWeb(const std::string& url) {
  if (!host_.desktop.OpenLink(url)) platform::LogWarning("Could not open the link \"" + url + "\"");
}

void DesktopBridge::CopyTextToClipboard(const std::string& text) { host_.desktop.SetClipboard(text); }

void DesktopBridge::SetNotification(const platform::NotificationRequest& request) {
  // Stored so that a click can find its receiver; a request with an id already in use replaces the
  // earlier one.
  notifications_[request.id] = request;
  // A delay of 1500 gives 1.5 seconds, and a negative one gives 0.
  const double delay = std::max(0.0, static_cast<double>(request.delay_milliseconds) / kMilliseconds);
  host_.desktop.ScheduleReminder({request.id, delay, request.title, request.message});
}

void DesktopBridge::CancelPendingNotification(int id) { host_.desktop.CancelReminder(id); }

void DesktopBridge::InitSelfCrash() { CrashLog::WatchFatalSignals(host_); }
void DesktopBridge::TestCrash() { std::abort(); }
// The call returns to its caller with only the wish recorded, unlike TestCrash, which ends the
// process on the spot.
void DesktopBridge::ExitGame() { host_.exit = platform::Host::Exit::kQuit; }
void DesktopBridge::ReStart() { host_.exit = platform::Host::Exit::kRestart; }

}  // namespace local
