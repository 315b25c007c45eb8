/*
 * Does decimal arithmetic on text. Each operation brings both operands to the same number of
 * places, drops the point, works on the resulting Ints and puts the point back through PlacePoint,
 * whose text passes through the constructor and is trimmed there.
 */
#include "sdk/bignum/big_float.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/text.h"

namespace Q_SDKInt {
namespace {

// The shortest decimal text that reads back as `value`, never with an exponent.
std::string PlainText(float value) {
  // Even the smallest floats, with their long run of zeros, need only about 50 characters.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
  return {buffer.begin(), result.ptr};
}

Float PlacePoint(const Int& scaled, int places) {
  std::string digits = scaled.Absolute().Body();
  const auto fraction = static_cast<size_t>(places);
  // The padding leaves a digit before the point: with 2 places, 5 becomes "005" and then "0.05".
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  digits.insert(digits.size() - fraction, ".");
  return (scaled.IsPositive() ? "" : "-") + digits;
}

}  // namespace

Float::Float(const std::string& text) {
  body_ = Trim(text);
  size_t first = body_.find_first_of("123456789");
  if (first == std::string::npos) first = 0;
  const size_t dot = std::min(body_.find('.'), body_.size());
  // Counts from the first nonzero digit to the point: 2 for "-12.5", 0 for "0.5" and -1 for
  // "0.05". The last term takes out the point itself when it lies between them.
  dot_index_ = static_cast<int64_t>(dot) - static_cast<int64_t>(first) + (first > dot ? 1 : 0);
  std::string digits = body_.substr(first);
  std::erase(digits, '.');
  significand_ = Int::Trim(digits);
}

Float::Float(float value) : Float(PlainText(value)) {}

// "+007.50" becomes "7.5" and "-0.00" becomes "0", without its sign. Trailing zeros go only after
// a point, so "100" stays.
std::string Float::Trim(std::string_view text) {
  text = text::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.find('.') != std::string_view::npos) {
    text = text.substr(0, text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.remove_suffix(1);
  }
  while (text.size() > 1 && text[0] == '0' && text[1] != '.') text.remove_prefix(1);
  if (text.empty() || text == "0") return "0";
  return (negative ? "-" : "") + std::string(text);
}

std::string Float::IntPart() const {
  return dot_index_ <= 0 ? "0" : significand_.substr(0, static_cast<size_t>(dot_index_));
}

std::string Float::FloatPart() const {
  const int places = FloatPartLength();
  return places == 0 ? "0" : body_.substr(body_.size() - static_cast<size_t>(places));
}

int Float::FloatPartLength() const {
  const size_t dot = body_.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(body_.size() - dot - 1);
}

Int Float::ToInt() const { return (IsPositive() ? "" : "-") + IntPart(); }

int Float::CommonPlaces(const Float& other) const { return std::max(FloatPartLength(), other.FloatPartLength()); }

// `places` must be at least FloatPartLength(), or the count of zeros would wrap round. At 3 places
// 1.5 gives 1500.
Int Float::Scaled(int places) const {
  std::string digits = body_;
  std::erase(digits, '.');
  return digits.append(static_cast<size_t>(places - FloatPartLength()), '0');
}

int Float::CompareTo(const Float& other) const {
  const int places = CommonPlaces(other);
  return Scaled(places).CompareTo(other.Scaled(places));
}

Float Float::operator+(const Float& other) const {
  if (other.body_ == "0") return *this;
  if (body_ == "0") return other;
  const int places = CommonPlaces(other);
  return PlacePoint(Scaled(places) + other.Scaled(places), places);
}

Float Float::operator-(const Float& other) const {
  return *this + Float((other.IsPositive() ? "-" : "") + std::string(other.Digits()));
}

Float Float::operator*(const Float& other) const {
  const int places = CommonPlaces(other);
  // Both factors carry the scale, so the product has it twice: 1.5 * 0.25 is 150 * 25 = 3750, with
  // 4 places 0.375.
  return PlacePoint(Scaled(places) * other.Scaled(places), 2 * places);
}

Float Float::operator/(const Float& other) const {
  const int places = CommonPlaces(other);
  // The common scale cancels out, leaving the extra places of the dividend. With a precision of 3,
  // 1 / 0.5 would be 10000 / 5 = 2000, read as 2.000.
  return PlacePoint(Scaled(places + DividResaultPrecision) / other.Scaled(places), DividResaultPrecision);
}

}  // namespace Q_SDKInt
