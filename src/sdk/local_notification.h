#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Reminders that the device shows later, and the taps on them.
class LocalNotification : public engine::Component {
 public:
  static void Describe(engine::Type<LocalNotification>& type);
  static engine::Ref<LocalNotification> Instance();

  // Gives the id, or 0 when the player has turned notifications off.
  static int SendNotification(int id, std::int64_t delaySeconds, const std::string& title, const std::string& message);
  static void SendTestNotification();
  static void CancelNotification(int id);
  // The handler gets one tapped id a frame, the latest first. Taps wait while there is none.
  static void SetOnNotificationClick(std::function<void(int id)> handler);

  // The device's message.
  void NotificationClick(const std::string& id);
  void Update() override;

 private:
  std::function<void(int)> OnNotificationClick;
  std::vector<int> notificationClickStack;
};
