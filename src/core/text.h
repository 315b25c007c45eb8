#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text chores. None depends on the device's locale.
namespace text {

std::string_view Trim(std::string_view text);
// ASCII letters only.
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string_view WithoutByteOrderMark(std::string_view text);
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text, with blanks around it and a sign allowed. Nothing on overflow or any other character.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
// Also takes a trailing sign, parentheses for a negative value, an exponent, "," between thousands and "¤".
std::optional<float> ParseFloat(std::string_view text);

}  // namespace text
