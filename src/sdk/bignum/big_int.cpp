/*
 * Does signed whole-number arithmetic on decimal text, so length is bounded only by memory. The
 * operators split off the sign, work on bare digit strings through CompareMagnitudes,
 * CombineMagnitudes and FromColumns, and let Signed put the sign back. Signed builds its result
 * through the text constructor, which runs Trim, so results come back in normal form. The
 * comparisons rely on that form: no leading zeros and no "-0".
 */
#include "sdk/bignum/big_int.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/text.h"
#include "sdk/bignum/big_float.h"

namespace Q_SDKInt {
namespace {

constexpr int kBase = 10;

// The digit `place` positions from the right end; 0 beyond the text.
int DigitAt(std::string_view digits, size_t place) {
  return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

// Needs both texts without leading zeros: the longer one is then the larger, as "9" < "10", and at
// equal length character order equals numeric order.
int CompareMagnitudes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

// Carries and borrows through column sums given from the least significant one.
std::string FromColumns(const std::vector<long long>& columns) {
  std::string digits;
  long long carry = 0;
  for (const long long column : columns) {
    const long long value = column + carry;
    // % keeps the sign of a negative value, so the extra + kBase brings the digit into 0..9. For
    // 12 - 5 the columns are -3, 1, 0: -3 gives digit 7 and carry -1, the next column becomes 0,
    // and "007" is trimmed to "7".
    const long long digit = (value % kBase + kBase) % kBase;
    digits += static_cast<char>('0' + digit);
    carry = (value - digit) / kBase;
  }
  std::ranges::reverse(digits);
  return Int::Trim(digits);
}

// a + b, or a - b for a >= b.
std::string CombineMagnitudes(std::string_view a, std::string_view b, bool subtract) {
  // The extra column takes the last carry: 99 + 1 has the columns 10, 9, 0 and becomes "100".
  std::vector<long long> columns(std::max(a.size(), b.size()) + 1);
  for (size_t place = 0; place < columns.size(); ++place) {
    columns[place] = DigitAt(a, place) + (subtract ? -DigitAt(b, place) : DigitAt(b, place));
  }
  return FromColumns(columns);
}

Int Signed(bool positive, std::string_view digits) { return (positive ? "" : "-") + std::string(digits); }

}  // namespace

const Int Int::Zero;

// Empty text, a lone sign and a run of zeros all become "0" without a minus, so zero has one
// spelling and counts as positive.
std::string Int::Trim(std::string_view text) {
  text = text::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return "0";
  return (negative ? "-" : "") + std::string(text.substr(first));
}

// Defined here because the header only forward-declares Float, and returning one by value needs
// the full type.
Float Int::ToFloat() const { return Float(body_); }

// Between two negatives the larger magnitude is the smaller number, hence the flipped order.
int Int::CompareTo(const Int& other) const {
  if (IsPositive() != other.IsPositive()) return IsPositive() ? 1 : -1;
  const int order = CompareMagnitudes(Digits(), other.Digits());
  return IsPositive() ? order : -order;
}

// The operand of larger magnitude gives the sign, and unlike signs subtract the smaller from it.
// For 5 + -8 that is 8 - 5 with a minus, so -3. For -5 + 5 the "-0" is trimmed to "0".
Int Int::operator+(const Int& other) const {
  const bool mineIsLarger = CompareMagnitudes(Digits(), other.Digits()) >= 0;
  const Int& larger = mineIsLarger ? *this : other;
  const Int& smaller = mineIsLarger ? other : *this;
  return Signed(larger.IsPositive(),
                CombineMagnitudes(larger.Digits(), smaller.Digits(), IsPositive() != other.IsPositive()));
}

Int Int::operator-(const Int& other) const { return *this + Signed(!other.IsPositive(), other.Digits()); }

// Sums the digit products by place and leaves carrying to FromColumns. A product has at most as
// many digits as both factors together: 12 * 34 fills the columns 8, 10, 3, 0 and gives "0408", so
// 408.
Int Int::operator*(const Int& other) const {
  const std::string_view a = Digits();
  const std::string_view b = other.Digits();
  std::vector<long long> columns(a.size() + b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) columns[i + j] += DigitAt(a, i) * DigitAt(b, j);
  }
  return Signed(IsPositive() == other.IsPositive(), FromColumns(columns));
}

Int Int::operator/(const Int& other) const {
  const std::string_view divisor = other.Digits();
  if (divisor == "0") throw std::domain_error("除零错误！");
  std::string quotient;
  std::string remainder;
  // Long division, one digit at a time. The remainder is below the divisor before each digit is
  // appended, so nine subtractions are enough. 157 / 12 collects "013" and leaves 1.
  for (const char next : Digits()) {
    // Trim must run before the comparison: "0" followed by 5 would be "05", which
    // CompareMagnitudes would take as longer than "7".
    remainder = Trim(remainder + next);
    char digit = '0';
    for (; digit < '9' && CompareMagnitudes(remainder, divisor) >= 0; ++digit) {
      remainder = CombineMagnitudes(remainder, divisor, true);
    }
    quotient += digit;
  }
  return Signed(IsPositive() == other.IsPositive(), quotient);
}

// As the quotient is cut toward zero, the result takes the sign of the dividend: -7 % 3 is -7 -
// (-6) = -1. A zero divisor throws from the division.
Int Int::operator%(const Int& other) const { return *this - *this / other * other; }

}  // namespace Q_SDKInt
