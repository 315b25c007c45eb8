/*
 * Works out the small language used in styles and attributes: {arithmetic}, $name, and the
 * functions in kFunctions. Expand copies text and replaces these as it meets them, passing
 * functions to Call and braces to Calculate, which both expand their own contents, so that they
 * can nest. Calculate expands its text first and then hands it to Arithmetic. Declare and
 * DeclareDefaults store values already expanded, so the order of declarations matters. Bad input
 * throws ValueError.
 */
#include "variables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace pack {
namespace {

using Colour = std::array<double, 3>;

// Shadows lean to plum and lights to lamplight, so that derived tones look painted rather than greyed.
constexpr Colour kShadowFilter{0.16, 0.02, 0.10};
constexpr Colour kLight{255, 225, 160};
// Any other name before a bracket, such as rotate(...), is copied as it stands. Call treats what
// is not var, pick, mix or shade as tint, so a new name here needs its own case there.
constexpr std::array<std::string_view, 5> kFunctions{"var", "shade", "tint", "mix", "pick"};

// A dash is left out so that {a-b} subtracts; $hat-tone therefore reads $hat and leaves "-tone" as
// text.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view NameAt(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  return text.substr(at, end - at);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

int Nesting(char c) { return (c == '(' || c == '{') - (c == ')' || c == '}'); }

// Cuts only outside brackets, so "mix(#fff, #000, .5), 2" has two pieces at its commas. Empty text
// gives one empty piece, so the result always has a first element.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += Nesting(text[i]);
    if (depth != 0 || text[i] != separator) continue;
    pieces.push_back(Trim(text.substr(start, i - start)));
    start = i + 1;
  }
  pieces.push_back(Trim(text.substr(start)));
  return pieces;
}

// `open` must be at an opening bracket, or the depth is not above zero and the search ends wrongly
// at once.
size_t ClosingBracket(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    depth += Nesting(text[i]);
    if (depth == 0) return i;
  }
  throw ValueError("a bracket is not closed in \"" + std::string(text) + "\"");
}

Colour ParseColour(std::string_view text) {
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw ValueError("tones need a colour written #rgb or #rrggbb, not \"" + std::string(text) + "\"");
  }
  // Multiplying by 17 doubles a hex digit: 8 becomes 0x88, or 136.
  if (text.size() == 4) return {(bits >> 8) * 17.0, (bits >> 4 & 15) * 17.0, (bits & 15) * 17.0};
  return {double(bits >> 16), double(bits >> 8 & 255), double(bits & 255)};
}

std::string Mix(const Colour& from, const Colour& to, double amount) {
  // An amount of 0 gives `from` and 1 gives `to`; beyond that the line runs on until the clamp
  // stops it. From 200 to 100 at .25 is 175, written af.
  const auto channel = [&](int i) { return int(std::lround(std::clamp(std::lerp(from[i], to[i], amount), 0., 255.))); };
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
  return text;
}

// The same seeds give the same number on every machine, so a picture never changes between packs.
double Scatter(const std::vector<double>& seeds) {
  uint64_t bits = 0;
  for (double seed : seeds) {
    // Seeds count to the nearest thousandth, and each is stirred into the bits of those before it,
    // so their order matters.
    bits += uint64_t(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
  }
  // The top 53 bits fill a double exactly, giving a number from 0 up to but not including 1.
  return std::ldexp(double(bits >> 11), -53);
}

// A recursive descent parser: Sum calls Product, which calls Term, so * / % bind tighter than +
// and -. It only views the text and the variables, which must outlive it.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Variables& variables) : text_(text), variables_(variables) {}

  double Result() {
    const double value = Sum();
    // Left-over text fails, as does a result that is not finite, such as that of 1/0.
    if (!Trim(text_.substr(at_)).empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { throw ValueError("cannot calculate \"" + std::string(text_) + "\""); }

  bool Take(char c) {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Term();;) {
      if (Take('*')) {
        value *= Term();
      } else if (Take('/')) {
        value /= Term();
      } else if (Take('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, Term());
      } else {
        return value;
      }
    }
  }

  double Term() {
    if (Take('-')) return -Term();
    if (Take('(')) {
      const double value = Sum();
      if (!Take(')')) Fail();
      return value;
    }
    const std::string_view name = NameAt(text_, at_);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
      double value = 0;
      const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
      if (error != std::errc()) Fail();
      at_ = end - text_.data();
      return value;
    }
    at_ += name.size();
    return Take('(') ? Function(name) : Variable(name);
  }

  double Variable(std::string_view name) const {
    const std::string* value = variables_.Find(name);
    if (!value) throw ValueError("the variable --" + std::string(name) + " has no value");
    // Apply has already expanded the value, so it is worked out with no variables in reach. It
    // counts as one number: with --size: 3+1, {size*2} is 8, while {$size*2} pastes the text in
    // and gives 5.
    return Variables().Calculate(*value);
  }

  double Function(std::string_view name) {
    // At least one argument is needed, so rand() fails here and arguments[0] exists below.
    std::vector<double> arguments{Sum()};
    while (Take(',')) arguments.push_back(Sum());
    if (!Take(')')) Fail();
    constexpr double kDegree = std::numbers::pi / 180;
    if (name == "rand") return Scatter(arguments);
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (name == "floor") return std::floor(arguments[0]);
    if (name == "abs") return std::abs(arguments[0]);
    if (name == "sin") return std::sin(arguments[0] * kDegree);
    if (name == "cos") return std::cos(arguments[0] * kDegree);
    Fail();
  }

  std::string_view text_;
  const Variables& variables_;
  size_t at_ = 0;
};

}  // namespace

std::string FormatNumber(double value) {
  char text[32];
  // Rounds to thousandths and writes the shortest form, so 2.50004 becomes 2.5. Adding 0.0 turns a
  // negative zero into a plain one.
  return {text, std::to_chars(text, text + sizeof text, std::round(value * 1000) / 1000 + 0.0).ptr};
}

const std::string* Variables::Find(std::string_view name) const {
  if (const auto found = values_.find(name); found != values_.end()) return &found->second;
  return outer_ ? outer_->Find(name) : nullptr;
}

std::string Variables::Declare(std::string_view style) { return Apply(style, true); }

void Variables::DeclareDefaults(std::string_view style) { Apply(style, false); }

// Returns the entries that are not variables, expanded: "--a: 2; width: {a * 3}px" gives "width:
// 6px;". Entries are handled in turn, so each sees the variables set before it.
std::string Variables::Apply(std::string_view style, bool overwrite) {
  std::string rest;
  for (std::string_view entry : Split(style, ';')) {
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    if (colon == entry.npos) throw ValueError("a colon is missing in \"" + std::string(entry) + "\"");
    if (!entry.starts_with("--")) {
      rest += Expand(entry) + ';';
    } else if (const std::string_view name = Trim(entry.substr(2, colon - 2)); overwrite || !Find(name)) {
      Set(name, Expand(Trim(entry.substr(colon + 1))));
    }
  }
  return rest;
}

double Variables::Calculate(std::string_view arithmetic) const {
  // The expanded text is a temporary that Arithmetic only views. It lasts to the end of this
  // statement, so the two steps must not be split without keeping the string.
  return Arithmetic(Expand(arithmetic), *this).Result();
}

std::string Variables::Expand(std::string_view text) const {
  std::string result;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '{') {
      const size_t close = ClosingBracket(text, at);
      result += FormatNumber(Calculate(text.substr(at + 1, close - at - 1)));
      at = close + 1;
    } else if (text[at] == '$') {
      const std::string_view name = NameAt(text, at + 1);
      result += Call("var", "--" + std::string(name));
      at += name.size() + 1;
    } else if (const std::string_view word = NameAt(text, at); word.empty()) {
      result += text[at++];
    } else if (at += word.size(); text.substr(at).starts_with('(') && std::ranges::count(kFunctions, word)) {
      const size_t close = ClosingBracket(text, at);
      result += Call(word, text.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      result += word;
    }
  }
  return result;
}

std::string Variables::Call(std::string_view function, std::string_view arguments) const {
  const std::vector<std::string_view> given = Split(arguments, ',');
  if (function == "var") {
    // A stored value is returned as it is, since it was expanded when it was declared.
    if (const std::string* value = given[0].starts_with("--") ? Find(given[0].substr(2)) : nullptr) return *value;
    // The fallback is everything after the first comma, so it may hold commas itself. It is
    // expanded only when needed.
    if (given.size() > 1) return Expand(Trim(arguments.substr(arguments.find(',') + 1)));
    throw ValueError("the variable " + std::string(given[0]) + " has no value");
  }
  if (given.size() < (function == "mix" ? 3u : 2u)) {
    throw ValueError("too few arguments in " + std::string(function) + "(" + std::string(arguments) + ")");
  }
  // The choice wraps round: pick(5, a, b, c) takes 5 % 3 = 2, which is c. The sign and any
  // fraction are dropped, and only the chosen argument is expanded.
  if (function == "pick") return Expand(given[1 + size_t(std::abs(Calculate(given[0]))) % (given.size() - 1)]);

  const Colour colour = ParseColour(Expand(given[0]));
  const double amount = Calculate(given.back());
  if (function == "mix") return Mix(colour, ParseColour(Expand(given[1])), amount);
  Colour target{};
  for (size_t i = 0; i < target.size(); ++i) {
    // Light lifts a dark surface by less than a pale one, or black cloth would turn grey.
    const double lit = std::min(255., colour[i] * 1.5 + kLight[i] * .3);
    // Shading #c86428 aims at 200 * .16 = 32, 100 * .02 = 2 and 40 * .10 = 4; an amount of .5 goes
    // halfway there and gives #743316.
    target[i] = function == "shade" ? colour[i] * kShadowFilter[i] : lit;
  }
  return Mix(colour, target, amount);
}

}  // namespace pack
