#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

struct ValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The variables in force at one element. librsvg has none, so they are worked out before it sees the picture.
class Variables {
 public:
  explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value) { values_.insert_or_assign(std::string(name), std::move(value)); }

  // Takes the "--name:value" entries of a style, in order, and returns its other entries.
  std::string Declare(std::string_view style);
  // The same, but a variable that already has a value keeps it.
  void DeclareDefaults(std::string_view style);

  // Replaces $name, var(), {arithmetic}, shade(), tint(), mix() and pick(). Throws ValueError.
  std::string Expand(std::string_view text) const;
  double Calculate(std::string_view arithmetic) const;

 private:
  std::string Apply(std::string_view style, bool overwrite);
  std::string Call(std::string_view function, std::string_view arguments) const;

  const Variables* outer_;
  std::map<std::string, std::string, std::less<>> values_;
};

std::string FormatNumber(double value);

}  // namespace pack
