/*
 * Wraps the platform's file calls so that a failure becomes one log line at the caller's level and
 * a simple result. Read, WriteWithMark and Delete leave the level to the caller, while KeepDamaged
 * always reports an error.
 */
#include "core/storage/text_file.h"

#include "core/text.h"
#include "platform/host.h"

namespace text_file {

bool Succeeded(const platform::Status& status, platform::LogLevel level) {
  if (!status) platform::Log(level, status.error);
  return static_cast<bool>(status);
}

std::optional<std::string> Read(const std::string& path, platform::LogLevel level) {
  if (!platform::FileExists(path)) return "";
  std::string error;
  const std::optional<std::string> bytes = platform::ReadFile(path, &error);
  // Copied into a string of its own, because the view points into `bytes`, which ends with this
  // function.
  if (bytes) return std::string(text::WithoutByteOrderMark(*bytes));
  platform::Log(level, error);
  return std::nullopt;
}

bool WriteWithMark(const std::string& path, std::string_view text, platform::LogLevel level) {
  return Succeeded(platform::ReplaceFile(path, std::string(text::kByteOrderMark).append(text)), level);
}

void Delete(const std::string& path, platform::LogLevel level) {
  if (platform::FileExists(path)) Succeeded(platform::RemovePath(path), level);
}

void KeepDamaged(std::string_view what, const std::string& name, const std::string& path) {
  const std::string copy = platform::CurrentHost().folders.state + "/damaged/" + name;
  const std::optional<std::string> bytes = platform::ReadFile(path);
  // The same damage met again has equal bytes and moves nothing, so repeated runs do not push an
  // older, different copy out of ".1". The move has to come before the write below, which replaces
  // `copy`.
  if (platform::FileExists(copy) && platform::ReadFile(copy) != bytes) platform::MovePath(copy, copy + ".1");
  const platform::Status kept = platform::ReplaceFile(copy, bytes.value_or(""));
  platform::LogError(std::string(what) + " " + path + " is damaged; " +
                     (kept ? "a copy is kept as " + copy : "no copy could be kept: " + kept.error));
}

}  // namespace text_file
