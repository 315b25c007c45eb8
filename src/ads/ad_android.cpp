/*
 * Starts the Java side of a network: finds its class by name, passes it the JSON config, and logs
 * a std::exception instead of letting it reach the caller.
 */
#include "ads/ad_android.h"

#include <stdexcept>

#include "core/log.h"
#include "engine/runtime.h"
#include "sdk/platform_flags.h"

AdAndroid::ClassFinder& AdAndroid::FindClass() { return engine::Global<ClassFinder>(); }

AdAndroid* AdAndroid::Init(const std::string& jsonConfig, const std::string& className) {
  javaClass = className;
  if (!Q_SDK::Platform::IsAndroid()) return nullptr;
  try {
    androidCall = FindClass() ? FindClass()(javaClass) : nullptr;
    if (!androidCall) throw std::runtime_error("the device has no such class");
    androidCall->CallStatic("init", {jsonConfig});
  } catch (const std::exception& error) {
    Log::e(javaClass, error.what());
  }
  // The bridge is returned even after a failure; if no class was found, androidCall is null and
  // later calls answer false.
  return this;
}
