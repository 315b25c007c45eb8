#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace platform {

// The real desktop. The clipboard needs an open Window.
class SystemDesktop final : public Desktop {
 public:
  explicit SystemDesktop(const Clock& clock);
  ~SystemDesktop() override;

  bool OpenLink(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() override;
  void ScheduleReminder(const Reminder& reminder) override;
  void CancelReminder(int id) override;

  // Shows the reminders that have fallen due, and reports clicks on them.
  void Poll();

 private:
  class Notification;

  const Clock& clock_;
  std::map<int, std::pair<double, Reminder>> pending_;  // with the clock's time at which each is due
  std::map<int, std::unique_ptr<Notification>> shown_;
};

}  // namespace platform
