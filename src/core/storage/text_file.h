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

}  // namespace text_file
