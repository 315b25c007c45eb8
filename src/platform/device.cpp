/*
 * Gathers facts about the machine from uname, sysconf, the DMI product name and the locale
 * variables, and keeps a random key in a file. Detect fills the plain fields first, then hands the
 * locale name to SetLocale, which derives language and region. DeviceKey stands apart and goes
 * back to its file on each call.
 */
#include "platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

std::string LocaleName() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

std::string Model() {
  std::string name = ReadFile("/sys/devices/virtual/dmi/id/product_name").value_or("");
  // For a blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is erased
  // and "PC" is returned.
  name.erase(name.find_last_not_of(" \n") + 1);
  return name.empty() ? "PC" : name;
}

}  // namespace

Device Device::Detect() {
  utsname system{};
  uname(&system);
  Device device{.model = Model(),
                .operating_system = std::string(system.sysname) + " " + system.release,
                .memory_megabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
                .processor_count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN))};
  device.SetLocale(LocaleName());
  return device;
}

void Device::SetLocale(const std::string& locale) {
  // "zh_TW.UTF-8" becomes "zh_TW", and a LANGUAGE list such as "de:en" keeps its first entry.
  const std::string name = locale.substr(0, locale.find_first_of(".@:"));
  const std::size_t split = name.find_first_of("_-");
  language = name.substr(0, split);
  // The last part counts: "zh_Hant_TW" gives "TW", while "zh-Hant" gives "HANT" once upper-cased.
  region = split == name.npos ? "" : name.substr(name.find_last_of("_-") + 1);
  std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
  std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
  if (language.size() < 2 || language.size() > 3) language = "en";  // "C", "POSIX" or none
}

bool Device::UsesTraditionalChinese() const {
  return language == "zh" && (region == "TW" || region == "HK" || region == "MO" || region == "HANT");
}

std::string DeviceKey(const std::string& config_folder) {
  constexpr std::size_t kKeyBytes = 16;
  const std::string path = config_folder + "/device.key";
  std::string key = ReadFile(path).value_or("");
  // A file of another length or with other characters counts as no key and is replaced.
  if (key.size() == 2 * kKeyBytes && FromHex(key)) return key;
  key = ToHex(SecureRandomBytes(kKeyBytes));
  if (const Status status = ReplaceFile(path, key, {.owner_only = true}); !status) {
    LogError("Cannot keep the device key: " + status.error);
  }
  return key;
}

std::string AppVersion() { return CASEBOOK_VERSION; }
int AppVersionCode() { return CASEBOOK_VERSION_CODE; }

}  // namespace platform
