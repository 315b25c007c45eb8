#pragma once

#include <string>

namespace platform {

// Facts about the machine that do not change while the game runs.
struct Device {
  std::string model;             // "ThinkPad X1", or "PC"
  std::string operating_system;  // "Linux 6.1.0"
  std::string language;          // lower-case ISO 639: "en", "zh", "ja"
  std::string region;            // upper-case ISO 3166: "US", "TW"; may be empty
  int memory_megabytes = 0;
  int processor_count = 0;

  // The language comes from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, and is English when none names one.
  static Device Detect();
  // Takes language and region from a locale name such as "zh_TW.UTF-8".
  void SetLocale(const std::string& locale);
  bool UsesTraditionalChinese() const;
};

// 32 random hex digits, made on first use and kept in the config folder, for its owner's eyes only. It is a secret that
// keys other secrets: derive an id from it with a digest rather than sending it anywhere.
std::string DeviceKey(const std::string& config_folder);

// The game's own version: "1.0.0" and 10000.
std::string AppVersion();
int AppVersionCode();

}  // namespace platform
