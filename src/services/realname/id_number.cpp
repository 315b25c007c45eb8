/*
 * Checks an identity number, works out an age from it and masks personal text for display. Fault
 * holds the rules and returns at the first one broken, and IsValid only asks whether there was
 * one. BirthDate serves both Fault and Age, so they agree on what counts as a date.
 */
#include "services/realname/id_number.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/date_time.h"
#include "core/text.h"
#include "platform/host.h"

namespace id_number {
namespace {

constexpr std::array kRegions = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
// ISO 7064 MOD 11-2.
constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// Text that does not parse becomes 0, which is refused as a year, a month, a day and a region
// alike.
int Digits(std::string_view number, size_t start, size_t count) {
  return text::ParseInt(number.substr(start, count)).value_or(0);
}

std::optional<DateTime> BirthDate(std::string_view number) {
  if (number.size() != kLength) return std::nullopt;
  const DateTime birth{Digits(number, 6, 4), Digits(number, 10, 2), Digits(number, 12, 2)};
  if (birth.year < 1 || !(std::chrono::year(birth.year) / birth.month / birth.day).ok()) return std::nullopt;
  return birth;
}

}  // namespace

bool IsValid(std::string_view number) { return !Fault(number); }

std::optional<std::string_view> Fault(std::string_view number) {
  if (number.size() != kLength) return "it is not 18 characters long";
  if (!BirthDate(number)) return "its characters 7 to 14 are not a date";
  if (std::ranges::count(kRegions, Digits(number, 0, 2)) == 0) return "it names no region";
  size_t sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) {
    if (number[i] < '0' || number[i] > '9') return "its first 17 characters are not all digits";
    sum += static_cast<size_t>((number[i] - '0') * kWeights[i]);
  }
  // For 910000199001010004 the weighted sum is 151, and 151 % 11 = 8 picks '4', the last
  // character. Lowering the case lets both 'X' and 'x' stand for a remainder of 2.
  if (text::ToLower(number).back() != kCheckCharacters[sum % kCheckCharacters.size()]) {
    return "its check character is wrong";
  }
  return std::nullopt;
}

// Looks at length and date only, so a number with a wrong check character still gets an age. A
// caller that cares tests the format first, as Pop_NonageTip::CalculateAge does.
int Age(std::string_view number) {
  const std::optional<DateTime> birth = BirthDate(number);
  const std::optional<DateTime> today =
      DateTimeExtension::ToDateTime(platform::CurrentHost().clock.UnixSeconds(), true);
  if (!birth || !today) return 0;
  // Someone born on 2015-06-15 is 2033 - 2015 - 1 = 17 on 2033-06-14 and 18 a day later.
  const bool beforeBirthday = std::pair(today->month, today->day) < std::pair(birth->month, birth->day);
  return today->year - birth->year - (beforeBirthday ? 1 : 0);
}

size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string Masked(std::string_view text, size_t charactersKept) {
  std::string masked;
  size_t count = 0;
  for (const char byte : text) {
    // The star stands for a whole character: its first byte adds it, and its other bytes are
    // dropped because count is already past the limit. "张三丰" with 1 kept gives "张**".
    if (StartsCharacter(byte) && ++count > charactersKept) masked += '*';
    if (count <= charactersKept) masked += byte;
  }
  return masked;
}

}  // namespace id_number
