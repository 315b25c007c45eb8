#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct Reminder {
  int id = 0;
  double delay_seconds = 0;
  std::string title;
  std::string message;
};

// What the game asks of the desktop around it. Main thread only.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hands an http, https or mailto address to the user's browser. False for any other address, or with no browser.
  virtual bool OpenLink(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() = 0;
  // Shows a notification after the delay, if the process still lives. Replaces a pending one with the same id.
  virtual void ScheduleReminder(const Reminder& reminder) = 0;
  virtual void CancelReminder(int id) = 0;

  // Called on the main thread with the id of a notification that the user clicked.
  std::function<void(int id)> on_reminder_clicked;
};

// Touches nothing and remembers what it was asked: for tests and the driver.
class NullDesktop final : public Desktop {
 public:
  bool OpenLink(const std::string& url) override;
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string Clipboard() override { return clipboard; }
  void ScheduleReminder(const Reminder& reminder) override { reminders[reminder.id] = reminder; }
  void CancelReminder(int id) override { reminders.erase(id); }

  std::vector<std::string> opened_links;
  std::string clipboard;
  std::map<int, Reminder> reminders;
};

bool IsOpenableLink(const std::string& url);

}  // namespace platform
