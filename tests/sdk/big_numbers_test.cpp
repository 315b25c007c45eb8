/*
 * Checks the big whole and decimal numbers against the bc program, which must be installed, and
 * against fixed examples. Comparison gathers each sum as a line for bc, paired with our answer.
 * Nothing is compared until Check runs bc once over all of them and matches the output line by
 * line, so each sum must produce exactly one answer.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/text.h"
#include "platform/files.h"
#include "platform/process.h"
#include "sdk/bignum/big_float.h"

namespace {

using Q_SDKInt::Float;
using Q_SDKInt::Int;

// Collects sums with our answers, and has bc work them out too.
class Comparison {
 public:
  // Mostly zeros and nines, which make the long carries.
  std::string Digits(unsigned most) {
    std::string digits(1 + random_() % most, '0');
    // Four of the 16 entries are 0 and four are 9. Leading zeros are possible, so parsing has to
    // drop them.
    for (char& digit : digits) digit = "0009991234567890"[random_() % 16];
    return digits;
  }
  std::string Whole() { return (random_() % 2 ? "-" : "") + Digits(random_() % 2 ? 3 : 40); }
  std::string Fraction() { return Whole() + (random_() % 4 ? "." + Digits(12) : ""); }

  void Expect(int scale, const std::string& a, const char* sign, const std::string& b, const std::string& ours) {
    // The brackets keep a minus sign apart from a negative operand, as bc reads "--" as a
    // decrement. The scale is set on each line because bc would carry the last one over.
    sums_.emplace_back("scale=" + std::to_string(scale) + "; (" + a + ")" + sign + "(" + b + ")\n", ours);
  }

  void Check() {
    const platform::TemporaryFolder folder;
    std::string program;
    for (const auto& sum : sums_) program += sum.first;
    // Without quit, bc would go on to read standard input after the file.
    platform::ReplaceFile(folder / "sums", program + "quit\n");
    const platform::ProgramResult bc = platform::RunProgram({"bc", "-q", folder / "sums"});
    // bc breaks long numbers with a backslash and a newline; they are joined again before the
    // split into lines.
    const std::vector<std::string> answers = text::Split(text::ReplaceAll(bc.output, "\\\n", ""), '\n');
    // The newline after the last answer leaves one empty piece, hence the + 1.
    ASSERT_EQ(answers.size(), sums_.size() + 1) << bc.output.substr(0, 200);
    for (size_t i = 0; i < sums_.size(); ++i) ASSERT_EQ(Bare(sums_[i].second), Unpadded(answers[i])) << sums_[i].first;
  }

 private:
  // bc writes no zero before the point, and pads the fraction to its scale.
  static std::string Bare(std::string number) {
    // Removes the first zero only: "-0.05" becomes "-.05".
    if (number.starts_with("0.") || number.starts_with("-0.")) number.erase(number.find('0'), 1);
    return number;
  }
  static std::string Unpadded(std::string number) {
    // Zeros at the end of a whole number count, so 100 stays as it is. With a point, "1.500"
    // becomes "1.5", and "2.000" becomes "2." and then "2".
    if (!text::Contains(number, ".")) return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number;
  }

  std::mt19937 random_{7};
  std::vector<std::pair<std::string, std::string>> sums_;
};

template <class Number>
void ExpectCommonSums(Comparison& bc, const std::string& a, const std::string& b, int quotient_scale) {
  const Number x = a;
  const Number y = b;
  // Operands have at most 12 decimals and their products 24, so a scale of 100 cuts nothing off.
  bc.Expect(100, a, "+", b, (x + y).Body());
  bc.Expect(100, a, "-", b, (x - y).Body());
  bc.Expect(100, a, "*", b, (x * y).Body());
  bc.Expect(100, a, "<", b, x < y ? "1" : "0");
  bc.Expect(100, a, "==", b, x == y ? "1" : "0");
  // bc answers a division by zero with an error message, so such sums are left out. It cuts
  // quotients at the scale without rounding, and ours must do the same.
  if (y != 0) bc.Expect(quotient_scale, a, "/", b, (x / y).Body());
}

TEST(BigNumbers, AgreeWithBcOnRandomOperands) {
  Comparison bc;
  for (int i = 0; i < 500; ++i) {
    const std::string a = bc.Whole();
    const std::string b = bc.Whole();
    ExpectCommonSums<Int>(bc, a, b, 0);
    // The remainder in bc depends on the scale; only a scale of 0 gives the one for whole numbers.
    if (Int(b) != 0) bc.Expect(0, a, "%", b, (Int(a) % Int(b)).Body());
    ExpectCommonSums<Float>(bc, bc.Fraction(), bc.Fraction(), Float::DividResaultPrecision);
  }
  bc.Check();
}

TEST(BigNumbers, NormalFormsAndParts) {
  // Spaces, a plus sign and leading zeros are dropped, zero loses its minus, and a lone sign or
  // empty text counts as zero.
  for (const auto& [text, body] : {std::pair(" +007 ", "7"), {"-0", "0"}, {"-", "0"}, {"", "0"}}) {
    EXPECT_EQ(Int(text).Body(), body);
  }
  struct Case {
    const char *text, *body, *digits;
    // The place of the point, counted from the first digit that is not a leading zero: 2 for
    // 12.34, 0 for .5, and -1 for 0.05, where one zero stands between.
    int dot;
    const char *whole, *fraction;
  };
  for (const Case& c : {Case{"012.340", "12.34", "1234", 2, "12", "34"},
                        {"-0.05", "-0.05", "5", -1, "0", "05"},
                        {".5", ".5", "5", 0, "0", "5"},
                        {"100", "100", "100", 3, "100", "0"},
                        {"-0.0", "0", "0", 1, "0", "0"}}) {
    const Float value = c.text;
    EXPECT_EQ(std::tuple(value.Body(), value.BodyNoDotNoSignal(), value.DotIndex(), value.IntPart(), value.FloatPart()),
              std::tuple(c.body, c.digits, c.dot, c.whole, c.fraction));
  }
  EXPECT_EQ(Float("-0.5").ToInt().Body(), "0");
  // The fraction is cut off towards zero; rounding down would give -3.
  EXPECT_EQ(Float("-2.7").ToInt().Body(), "-2");
}

TEST(BigNumbers, MixedOperandsAndDivisionByZero) {
  EXPECT_EQ((Int(12) + 3).Body(), "15");
  // A text operand on either side joins the digits, while a plain int is added.
  EXPECT_EQ("12" + Int(3), "123");
  EXPECT_EQ(Int(12) + "3", "123");
  // The float is taken by its short decimal form, 0.0000001, and not by its exact binary value,
  // which would add more digits.
  EXPECT_EQ((Float(1e-7F) + Int(2)).Body(), "2.0000001");
  EXPECT_THROW(Int(1) % Int::Zero, std::domain_error);
  EXPECT_THROW(Float(1) / "0.00", std::domain_error);
}

}  // namespace
