#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/log.h"

// The steps that FileUtil, FileUtils and FileManager share. Each logs a failure at the level it is given.
namespace text_file {

bool Succeeded(const platform::Status& status, platform::LogLevel level);
// Without its byte-order mark. The empty text for a missing file, nothing for an unreadable one.
std::optional<std::string> Read(const std::string& path, platform::LogLevel level);
bool WriteWithMark(const std::string& path, std::string_view text, platform::LogLevel level);
void Delete(const std::string& path, platform::LogLevel level);
// For a file that the game is about to take for missing and so write over: copies it to the state folder's "damaged/"
// under `name`, the only way back to it, and logs one error that begins with `what`. An earlier copy with other bytes
// becomes ".1".
void KeepDamaged(std::string_view what, const std::string& name, const std::string& path);

}  // namespace text_file
