/*
 * Holds the bridge calls that do more than forward, and the loading dialog, which logs and then
 * goes through the shared bridge.
 */
#include "sdk/native_bridge.h"

#include "core/build_setting.h"
#include "core/log.h"
#include "engine/runtime.h"

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() { return engine::Global<AndroidJavaClassMgr>(); }

// A std::exception from the device becomes an empty text, so callers see a missing id rather than
// a failure.
std::string AndroidJavaClassMgr::GetAndroidID() {
  try {
    return appUtils_->AndroidId();
  } catch (const std::exception&) {
    return {};
  }
}

// Asks the device until it gives a non-empty path, then keeps that answer.
std::string AndroidJavaClassMgr::GetInternalPath() {
  if (internalPath_.empty()) internalPath_ = appUtils_->InternalPath();
  return internalPath_;
}

// Answered from the build settings, not from the device.
bool AndroidJavaClassMgr::IsDev() { return QuorVia::Core::BuildSetting::IsDB(); }

void NativeLoadingDialog::ShowLoading(const std::string& title, const std::string& msg) {
  Log::i("===========ShowLoading===============");
  AndroidJavaClassMgr::Instance().ShowLoading(title, msg);
}

void NativeLoadingDialog::HideLoading() {
  Log::i("===========HideLoading===============");
  AndroidJavaClassMgr::Instance().HideLoading();
}
