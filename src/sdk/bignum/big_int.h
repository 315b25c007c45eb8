#pragma once

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

namespace Q_SDKInt {

class Float;

template <class T>
concept HasTextForm = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

// A signed whole number of any length, held as its decimal text. Values are immutable.
// The text is not validated: characters other than digits give meaningless results.
class Int {
 public:
  static const Int Zero;

  Int() = default;
  Int(const std::string& text) : body_(Trim(text)) {}
  Int(const char* text) : body_(Trim(text ? text : "")) {}
  template <std::integral T>
  Int(T value) : body_(std::to_string(value)) {}
  template <HasTextForm T>
  requires(!std::derived_from<T, Int>) Int(const T& object) : body_(Trim(object.ToString())) {}

  // The normal form: an optional "-", then digits without leading zeros.
  static std::string Trim(std::string_view text);
  void Trim() { body_ = Trim(body_); }

  const std::string& Body() const { return body_; }
  const std::string& ToString() const { return body_; }
  operator std::string() const { return body_; }
  Float ToFloat() const;

  int Length() const { return static_cast<int>(Digits().size()); }
  // The digit at `position`, counted from the most significant one.
  int Item(int position) const { return Digits().at(static_cast<size_t>(position)) - '0'; }
  int operator[](int position) const { return Item(position); }
  bool IsPositive() const { return !body_.starts_with('-'); }
  Int Absolute() const { return std::string(Digits()); }

  // Identity, unlike ==.
  bool Equals(const Int& other) const { return this == &other; }
  int CompareTo(const Int& other) const;
  bool operator==(const Int& other) const { return CompareTo(other) == 0; }
  std::strong_ordering operator<=>(const Int& other) const { return CompareTo(other) <=> 0; }

  Int operator+(const Int& other) const;
  Int operator-(const Int& other) const;
  Int operator*(const Int& other) const;
  // Truncates toward zero. Both throw std::domain_error for a divisor of 0.
  Int operator/(const Int& other) const;
  Int operator%(const Int& other) const;

  // With a text, + joins instead of adding.
  template <std::convertible_to<std::string_view> Text>
  std::string operator+(const Text& text) const {
    return body_ + std::string(text);
  }
  template <std::convertible_to<std::string_view> Text>
  friend std::string operator+(const Text& text, const Int& value) {
    return std::string(text) + value.body_;
  }

 protected:
  std::string_view Digits() const { return std::string_view(body_).substr(IsPositive() ? 0 : 1); }

  std::string body_ = "0";
};

}  // namespace Q_SDKInt
