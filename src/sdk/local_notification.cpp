/*
 * Schedules reminders through the device bridge and hands taps on them to a game handler. A tap
 * comes back as a message to a named scene object, which stores the id on a stack. Update then
 * passes the ids on, one per frame, once a handler is set.
 */
#include "sdk/local_notification.h"

#include "core/log.h"
#include "core/vrell_singleton.h"
#include "engine/scene/types.h"
#include "sdk/native_bridge.h"
#include "sdk/tools.h"

namespace {

// Names both the scene object and the receiver given to the device; the two must agree for a tap
// to arrive.
constexpr const char* kNodeName = "[LocalNotification]";
constexpr const char* kClickMessage = "NotificationClick";
constexpr int kAccentColor = 0xFF4444;
constexpr int kTestId = 999;
// About eleven and a half days.
constexpr std::int64_t kTestDelaySeconds = 999'999;
constexpr std::int64_t kMilliseconds = 1000;

// Applies no permission check; SendNotification does that first. The 64-bit delay matters: 30 days
// are 2,592,000,000 ms, more than a 32-bit int holds.
void Schedule(int id, std::int64_t delaySeconds, const std::string& title, const std::string& message) {
  // The tap needs someone to come back to.
  LocalNotification::Instance();
  AndroidJavaClassMgr& bridge = AndroidJavaClassMgr::Instance();
  bridge.GetAppUtils().SetNotification({
      .id = id,
      .delay_milliseconds = delaySeconds * kMilliseconds,
      .title = title,
      .message = message,
      .ticker = message,
      .small_icon = "notify_icon_small",
      .accent_color = kAccentColor,
      .package_name = bridge.GetPackageName(),
      .channel = "default",
      .receiver = kNodeName,
      .receiver_method = kClickMessage,
  });
}

}  // namespace

// Registers the handler under the same constant that Schedule sends as the receiver method, so a
// tap finds it by name.
void LocalNotification::Describe(engine::Type<LocalNotification>& type) {
  type.Handler(kClickMessage, &LocalNotification::NotificationClick);
}

engine::Ref<LocalNotification> LocalNotification::Instance() {
  return QuorVia::Core::ComponentOnOwnObject<LocalNotification>(kNodeName);
}

// 0 means refused, so a caller that uses 0 as an id can't tell success from refusal.
int LocalNotification::SendNotification(int id, std::int64_t delaySeconds, const std::string& title,
                                        const std::string& message) {
  if (!Q_SDK::Tools::IsNotificationOpen()) {
    Log::i("======本地通知未开启======");
    return 0;
  }
  Schedule(id, delaySeconds, title, message);
  return id;
}

// Goes straight to Schedule, so it is sent even when notifications are turned off.
void LocalNotification::SendTestNotification() {
  Schedule(kTestId, kTestDelaySeconds, "", "");
  Log::i("=== 发送测试通知 ===");
}

void LocalNotification::CancelNotification(int id) {
  AndroidJavaClassMgr::Instance().GetAppUtils().CancelPendingNotification(id);
}

// Replaces any earlier handler. If there is no instance to hold it, the handler is dropped.
void LocalNotification::SetOnNotificationClick(std::function<void(int)> handler) {
  if (const auto instance = Instance()) instance->OnNotificationClick = std::move(handler);
}

// Only stores the id; the handler is called from Update, so a tap that arrives before one is set
// isn't lost.
void LocalNotification::NotificationClick(const std::string& id) {
  Log::i("============NotificationClick======================:" + id);
  notificationClickStack.push_back(Q_SDK::Tools::Str2Int(id));
}

void LocalNotification::Update() {
  if (notificationClickStack.empty() || !OnNotificationClick) return;
  // With taps 3 and then 7 waiting, this frame delivers 7 and the next one 3, unless a newer tap
  // arrives. The id leaves the stack before the call, so a handler that changes the stack can't
  // get the same tap twice.
  const int id = notificationClickStack.back();
  notificationClickStack.pop_back();
  engine::Call(OnNotificationClick, id);
}
