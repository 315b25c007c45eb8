#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A flat JSON object of texts, whole numbers and floats. A key read as another type than it holds gives the fallback.
// Main thread only. The file is written by a thread of its own, so saving never holds up a frame.
class Preferences {
 public:
  explicit Preferences(std::string path);
  ~Preferences();  // flushes

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Starts writing what has changed and returns at once. The host does this after every frame.
  void Save();
  // Returns when the file is up to date.
  void Flush();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
