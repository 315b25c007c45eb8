#pragma once

#include <optional>
#include <string_view>

#include "core/json_util.h"

// Reads a JSON object without logging: a parser's complaint quotes the text, and these texts hold keys.
template <class T = QuorVia::Core::Json>
std::optional<T> ReadQuietly(std::string_view text) {
  const auto json = QuorVia::Core::Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    return std::optional<T>(std::in_place, json.template get<T>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A text as it stands, a number as it is written, and nothing for a missing or null key.
inline std::string TextOf(const QuorVia::Core::Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}
