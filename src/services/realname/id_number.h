#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The resident identity number of GB 11643-1999.
namespace id_number {

inline constexpr std::size_t kLength = 18;
inline constexpr int kAdultAge = 18;
// Invented, and well formed.
inline constexpr const char* kSampleAdult = "910000199001010004";
inline constexpr const char* kSampleMinor = "910000201506150002";

bool IsValid(std::string_view number);
// Why the number is not valid, without the number itself; nothing when it is.
std::optional<std::string_view> Fault(std::string_view number);
// In whole years, by the device's clock and zone. 0 when the number holds no date.
int Age(std::string_view number);

// Both count UTF-8 characters, not bytes.
std::size_t CharacterCount(std::string_view text);
std::string Masked(std::string_view text, std::size_t charactersKept);

}  // namespace id_number
