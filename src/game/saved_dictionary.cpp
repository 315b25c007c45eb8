/*
 * Saves the dictionary through SerializationDictionary and converts it back on loading, so the two
 * methods must use the same stored type.
 */
#include "game/saved_dictionary.h"

#include "core/serialization.h"
#include "game/store_support.h"

using Stored = SerializationDictionary<std::string, std::string>;

SavedDictionary SavedDictionary::Load(const std::string& file, std::string_view damaged_message) {
  return {store::LoadSave<Stored>(file, damaged_message).ToDictionary()};
}

void SavedDictionary::Save(const std::string& file) const { store::WriteSave(file, Stored(*this)); }

// The fallback replaces only an absent key; a key stored with an empty text gives that text.
std::string SavedDictionary::Get(const std::string& key, const std::string& fallback) const {
  const std::string* value = Find(key);
  return value ? *value : fallback;
}
