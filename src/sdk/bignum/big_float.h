#pragma once

#include <cstdint>

#include "sdk/bignum/big_int.h"

namespace Q_SDKInt {

// A signed decimal fraction of any length. Its value is 0.BodyNoDotNoSignal x 10^DotIndex.
class Float : public Int {
 public:
  // Decimal places of a quotient; the rest is cut off.
  static constexpr int DividResaultPrecision = 50;

  Float() = default;
  Float(const std::string& text);
  Float(const char* text) : Float(std::string(text ? text : "")) {}
  Float(float value);
  template <std::integral T>
  Float(T value) : Float(std::to_string(value)) {}
  template <HasTextForm T>
  requires(!std::derived_from<T, Float>) Float(const T& object) : Float(std::string(object.ToString())) {}

  // The normal form: no "+", no zeros at either end beyond the one before the point.
  static std::string Trim(std::string_view text);

  int64_t DotIndex() const { return dot_index_; }
  const std::string& BodyNoDotNoSignal() const { return significand_; }
  std::string IntPart() const;
  std::string FloatPart() const;
  int IntPartLength() const { return static_cast<int>(IntPart().size()); }
  int FloatPartLength() const;
  Float Absolute() const { return std::string(Digits()); }
  // Truncates toward zero.
  Int ToInt() const;

  int CompareTo(const Float& other) const;
  bool operator==(const Float& other) const { return CompareTo(other) == 0; }
  std::strong_ordering operator<=>(const Float& other) const { return CompareTo(other) <=> 0; }

  Float operator+(const Float& other) const;
  Float operator-(const Float& other) const;
  Float operator*(const Float& other) const;
  // Throws std::domain_error for a divisor of 0.
  Float operator/(const Float& other) const;

 private:
  int CommonPlaces(const Float& other) const;
  // The value times 10^places, which must be a whole number.
  Int Scaled(int places) const;

  int64_t dot_index_ = 1;
  std::string significand_ = "0";
};

}  // namespace Q_SDKInt
