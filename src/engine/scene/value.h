#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Template data. Scalars stay text until a field's type says what they are.
struct Value {
  enum class Kind { Scalar, List, Map };

  Kind kind = Kind::Scalar;
  std::string text;
  std::string key;           // when it is an entry of a map
  std::vector<Value> items;  // of a list or a map, in order
  std::string where;         // "file:line", only while packing

  static Value Scalar(std::string text) { return {Kind::Scalar, std::move(text), {}, {}, {}}; }
  static Value List(std::vector<Value> items = {}) { return {Kind::List, {}, {}, std::move(items), {}}; }
  static Value Map() { return {Kind::Map, {}, {}, {}, {}}; }

  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
  // Adds or replaces an entry, making this a map.
  Value& Set(std::string name, Value value);
  std::optional<Value> Take(std::string_view name);

  std::string ToJson() const;
  static std::optional<Value> FromJson(std::string_view json);
};

}  // namespace engine
