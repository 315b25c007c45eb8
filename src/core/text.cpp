/*
 * Text helpers that work byte by byte, and number parsers that accept a text only if all of it is
 * the number. None of it depends on the locale. Trim and WithoutByteOrderMark return views into
 * the caller's text, which must outlive them; ToLower, ReplaceAll and Split build new strings.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>

namespace text {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kCurrencySign = "¤";

template <class Number>
std::optional<Number> ParseAll(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The error code catches a text with no number or one out of range, such as "3000000000" for an
  // int; the pointer catches leftovers, as in "12x".
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus, so one is removed here. "+-5" keeps its plus and
  // fails, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseAll<Number>(text);
}

// Takes `mark` off either end.
bool Strip(std::string_view& text, std::string_view mark) {
  // One mark per call, the front one first, along with the blanks next to it: "+ 5" becomes "5".
  if (text.starts_with(mark)) {
    text = Trim(text.substr(mark.size()));
  } else if (text.ends_with(mark)) {
    text = Trim(text.substr(0, text.size() - mark.size()));
  } else {
    return false;
  }
  return true;
}

// Takes the one sign off, and tells whether it was a negative one.
bool StripSign(std::string_view& text) {
  // Parentheses mean a negative number, as in bookkeeping: "(5)" leaves "5" and returns true.
  if (text.starts_with('(') && text.ends_with(')')) return Strip(text, "(") && Strip(text, ")");
  // After a plus no minus is looked for, so "+-5" leaves "-5", which ParseFloat refuses. A sign at
  // the end counts as well: "5-" is negative.
  return !Strip(text, "+") && Strip(text, "-");
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // For blank or empty text, substr would throw on this position.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay whole.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result;
  // The search goes on behind each match, so a replacement is never searched itself: "a" to "aa"
  // turns "aa" into "aaaa". An empty `part` would match at 0 forever and is ruled out first.
  for (size_t at; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so the result is never empty: "" gives one empty piece, and "a,,b"
  // gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  const bool hadCurrency = Strip(text, kCurrencySign);
  const bool negative = StripSign(text);
  // The currency sign may stand outside or inside the number's sign, but is taken only once: "¤-5"
  // and "-¤5" both give -5.
  if (!hadCurrency) Strip(text, kCurrencySign);
  // Refuses an empty text, a second sign, and the words "inf" and "nan", which from_chars would
  // accept.
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;

  const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
  std::string digits(text.substr(0, wholeEnd));
  // Commas are dropped only before the point or exponent: "1,234.5" is 1234.5, while "1.234,5"
  // keeps its comma and fails to parse.
  std::erase(digits, ',');
  digits += text.substr(wholeEnd);
  const std::optional<float> value = ParseAll<float>(digits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace text
