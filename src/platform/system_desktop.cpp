/*
 * Opens links with xdg-open, reaches the clipboard through SDL and shows reminders through
 * libnotify. A reminder waits in pending_ until Poll finds it due and turns it into a notification
 * in shown_. Clicks arrive only while Poll runs GLib's main context, so both showing and clicking
 * depend on Poll being called regularly.
 */
#include "platform/system_desktop.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <utility>

#include "platform/log.h"
#include "platform/process.h"

namespace platform {

class SystemDesktop::Notification {
 public:
  explicit Notification(const Reminder& reminder) {
    // When libnotify cannot start, handle_ stays null and the destructor has nothing to release.
    if (!notify_is_initted() && !notify_init("Casebook")) return;
    const std::string title = reminder.title.empty() ? "Casebook" : reminder.title;
    handle_ = notify_notification_new(title.c_str(), reminder.message.c_str(), "casebook");
    const auto on_click = [](NotifyNotification*, char*, void* clicked) { *static_cast<bool*>(clicked) = true; };
    // "default" is the action for a click on the notification itself. GLib keeps the address of
    // `clicked`, so the object must not move; shown_ holds it by pointer.
    notify_notification_add_action(handle_, "default", title.c_str(), on_click, &clicked, nullptr);
    if (!notify_notification_show(handle_, nullptr)) LogWarning("This desktop shows no notifications");
  }
  ~Notification() {
    if (handle_) g_object_unref(handle_);
  }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  bool clicked = false;

 private:
  NotifyNotification* handle_ = nullptr;
};

SystemDesktop::SystemDesktop(const Clock& clock) : clock_(clock) {}

SystemDesktop::~SystemDesktop() = default;

bool SystemDesktop::OpenLink(const std::string& url) { return IsOpenableLink(url) && LaunchProgram({"xdg-open", url}); }

void SystemDesktop::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SystemDesktop::Clipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SystemDesktop::ScheduleReminder(const Reminder& reminder) {
  // An id that is already waiting is replaced, and its delay starts afresh.
  pending_[reminder.id] = {clock_.Seconds() + reminder.delay_seconds, reminder};
}

void SystemDesktop::CancelReminder(int id) { pending_.erase(id); }

void SystemDesktop::Poll() {
  for (auto entry = pending_.begin(); entry != pending_.end();) {
    const auto& [due, reminder] = entry->second;
    if (due > clock_.Seconds()) {
      ++entry;
      continue;
    }
    // Done before the erase, as `reminder` refers into the entry. An earlier notification with the
    // same id is released.
    shown_[reminder.id] = std::make_unique<Notification>(reminder);
    entry = pending_.erase(entry);
  }
  if (shown_.empty()) return;
  while (g_main_context_iteration(nullptr, FALSE)) continue;
  for (const auto& [id, notification] : shown_) {
    // Clearing the flag reports each click once. The handler may schedule or cancel reminders,
    // since that changes pending_ and not the map being walked.
    if (std::exchange(notification->clicked, false) && on_reminder_clicked) on_reminder_clicked(id);
  }
}

}  // namespace platform
