#pragma once

#include <string>
#include <string_view>

#include "core/ordered_map.h"

// Texts by key, in the order first stored, as the settings, the tutorial flags and a case's progress are saved.
struct SavedDictionary : OrderedMap<std::string, std::string> {
  // A missing file gives an empty dictionary; so does a damaged one, after logging the message.
  static SavedDictionary Load(const std::string& file, std::string_view damaged_message);
  void Save(const std::string& file) const;

  std::string Get(const std::string& key, const std::string& fallback) const;
  // Only "1" is true.
  bool Flag(const std::string& key) const { return Get(key, "") == "1"; }
};
