/*
 * Holds the preferences in memory as one JSON object and writes it out whole from a background
 * thread. The setters touch only the values and the changed flag; Save turns the values into text
 * and leaves it in `waiting`, where the writer picks it up. Flush waits until no text is waiting
 * or being written. The mutex guards just that handover, as the writer never looks at the values
 * themselves.
 */
#include "platform/preferences.h"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

using nlohmann::json;

struct Preferences::State {
  const json* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
  }

  void Set(std::string_view key, json value) {
    // A new key starts as null, which equals no text or number, so it counts as a change.
    json& slot = values[key];
    // JSON numbers compare by value, so 1 equals 1.0. Without the type check, a float set over an
    // equal whole number would be dropped and GetFloat would keep giving the fallback.
    if (slot == value && slot.is_number_float() == value.is_number_float()) return;
    slot = std::move(value);
    changed = true;
  }

  // Only the newest text waits, so a slow disk costs writes and not memory.
  void WriteUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    bool failing = false;
    // After a stop request this still returns true while a text waits, so the last one is written
    // before the thread ends.
    while (signal.wait(lock, stop, [this] { return waiting.has_value(); })) {
      const std::string text = *std::exchange(waiting, std::nullopt);
      // Set before the lock is released, or Flush could find nothing waiting and return during the
      // write.
      writing = true;
      lock.unlock();
      const Status status = ReplaceFile(path, text, {.flush = false, .owner_only = true});
      // Only the first of several failures in a row is logged; a success arms the message again.
      if (!status && !failing) LogError("Cannot save the preferences: " + status.error);
      failing = !status;
      lock.lock();
      writing = false;
      signal.notify_all();
    }
  }

  std::string path;
  json values = json::object();
  bool changed = false;

  std::mutex mutex;
  std::condition_variable_any signal;
  std::optional<std::string> waiting;
  bool writing = false;
  // Declared last so that it is destroyed first: it stops and joins while the mutex, signal and
  // text it uses still exist.
  std::jthread writer;
};

Preferences::Preferences(std::string path) : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  const auto text = ReadFile(state_->path);
  if (!text) return;
  // Without exceptions, a parse error gives a discarded value, which is no object and so takes the
  // same branch as an array would.
  json values = json::parse(*text, nullptr, false);
  if (values.is_object()) {
    state_->values = std::move(values);
  } else {
    LogError("The preferences in " + state_->path + " are damaged; starting with none");
  }
}

Preferences::~Preferences() { Flush(); }

bool Preferences::HasKey(std::string_view key) const { return state_->Find(key) != nullptr; }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const json* value = state_->Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const json* value = state_->Find(key);
  return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const json* value = state_->Find(key);
  return value && value->is_number_float() ? value->get<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { state_->Set(key, value); }
void Preferences::SetInt(std::string_view key, int value) { state_->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void Preferences::DeleteKey(std::string_view key) { state_->changed |= state_->values.erase(key) > 0; }

void Preferences::DeleteAll() {
  state_->changed |= !state_->values.empty();
  state_->values.clear();
}

void Preferences::Save() {
  State& state = *state_;
  if (!std::exchange(state.changed, false)) return;
  const std::lock_guard lock(state.mutex);
  // Replaces a text still waiting. Invalid UTF-8 becomes replacement characters, where the default
  // would throw.
  state.waiting = state.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  if (!state.writer.joinable()) {
    state.writer = std::jthread([&state](const std::stop_token& stop) { state.WriteUntilStopped(stop); });
  }
  state.signal.notify_all();
}

void Preferences::Flush() {
  Save();
  std::unique_lock lock(state_->mutex);
  // Returns at once if no writer was ever started, since then nothing waits.
  state_->signal.wait(lock, [this] { return !state_->waiting && !state_->writing; });
}

}  // namespace platform
