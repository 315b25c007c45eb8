#include "engine/scene/value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real template, and far short of the stack's end.
constexpr int kMaxDepth = 200;

Json Write(const Value& value) {
  if (value.IsScalar()) return value.text;
  Json json = value.IsList() ? Json::array() : Json::object();
  for (const Value& item : value.items) {
    if (value.IsList()) {
      json.push_back(Write(item));
    } else {
      json[item.key] = Write(item);
    }
  }
  return json;
}

bool Read(const Json& json, Value& value, int depth) {
  if (!json.is_structured()) {
    if (!json.is_null()) value.text = json.is_string() ? json.get<std::string>() : json.dump();
    return true;
  }
  if (depth > kMaxDepth) return false;
  value.kind = json.is_array() ? Value::Kind::List : Value::Kind::Map;
  value.items.reserve(json.size());
  for (auto entry = json.begin(); entry != json.end(); ++entry) {
    Value& item = value.items.emplace_back();
    if (json.is_object()) item.key = entry.key();
    if (!Read(*entry, item, depth + 1)) return false;
  }
  return true;
}

}  // namespace

const Value* Value::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Value::key);
  return IsMap() && found != items.end() ? &*found : nullptr;
}

Value* Value::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

Value& Value::Set(std::string name, Value value) {
  kind = Kind::Map;
  Value* entry = Find(name);
  if (!entry) entry = &items.emplace_back();
  *entry = std::move(value);
  entry->key = std::move(name);
  if (entry->where.empty()) entry->where = where;
  return *entry;
}

std::optional<Value> Value::Take(std::string_view name) {
  Value* entry = Find(name);
  if (!entry) return std::nullopt;
  Value taken = std::move(*entry);
  items.erase(items.begin() + (entry - items.data()));
  return taken;
}

std::string Value::ToJson() const { return Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Value> Value::FromJson(std::string_view json) {
  const Json parsed = Json::parse(json, nullptr, false);
  Value value;
  if (parsed.is_discarded() || !Read(parsed, value, 0)) return std::nullopt;
  return value;
}

}  // namespace engine
