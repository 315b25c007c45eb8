#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/log.h"
#include "core/notification_center.h"
#include "core/storage/file_manager.h"
#include "game/records/record_json.h"

class MissionBase;

// What the files of src/game share to read tables and saves. Heavy: include it from .cpp files.
namespace store {

// Trusted Unix seconds.
std::int64_t Now();
void Post(NotificationName name);
// Null when no mission is open.
MissionBase* OpenMission();
// Tables write "" or "0" where a role or a guess is not wanted.
inline bool NamesSomething(std::string_view id) { return id.size() > 2; }

// Nothing when the bundle "gamedatas" lacks the table.
std::optional<std::string> TableText(const std::string& name);
// Gives the table's text when called, from any thread; "" when it is missing.
std::function<std::string()> TableReader(const std::string& name);

// Throws when the text is not such a record.
template <class Record>
Record Parse(std::string_view text) {
  return QuorVia::Core::Json::parse(text).get<Record>();
}

// Logs the message and the cause when the text is not such a record: as an error, or without a message as information.
inline void LogDamage(std::string_view damaged_message, std::string_view cause) {
  if (damaged_message.empty()) {
    Log::i(std::string(cause));
  } else {
    Log::e(std::string(damaged_message) + std::string(cause));
  }
}

template <class Record>
std::optional<Record> TryParse(std::string_view text, std::string_view damaged_message = {}) {
  try {
    return Parse<Record>(text);
  } catch (const std::exception& error) {
    LogDamage(damaged_message, error.what());
    return std::nullopt;
  }
}

// An empty record for a missing or damaged table.
template <class Record>
Record LoadTable(const std::string& name, std::string_view damaged_message) {
  return TryParse<Record>(TableText(name).value_or(""), damaged_message).value_or(Record());
}

// An empty record for a missing or damaged save.
template <class Record>
Record LoadSave(const std::string& file, std::string_view damaged_message = {}) {
  const FileManager::SaveText save = FileManager::ReadSave(file);
  // A file that does not even decrypt is as damaged as one that does not parse.
  if (save.text.empty() && save.damaged) LogDamage(damaged_message, file + " does not decrypt under the save key");
  return save.text.empty() ? Record() : TryParse<Record>(save.text, damaged_message).value_or(Record());
}

template <class Record>
void WriteSave(const std::string& file, const Record& record) {
  FileManager::WriteFile(file, QuorVia::Core::JsonUtil::ToJson(record, false, file));
}

}  // namespace store
