#pragma once

#include <functional>
#include <string>

#include "engine/bundles/assets.h"
#include "engine/scene/component.h"

namespace Q_SDK {

// The built-in text "QSDK/QSDKSetting".
struct QSDKSetting {
  std::string channelName;

  static std::string GetChannelName(bool reload = false);
  void JsonFields(auto& field) { field("channelName", channelName); }
};

}  // namespace Q_SDK

// The SDK layer's component, on the scene object "Q_SDK": it starts the layer, watches the back key, counts play time
// and takes the device's answers.
class QSDK : public engine::Component {
 public:
  using UnZipCallback = std::function<void(bool ok, const std::string& message)>;

  static void Describe(engine::Type<QSDK>& type);
  // Made on first use. Empty, with a warning, once the game is quitting.
  static engine::Ref<QSDK> Instance();

  // Only the first call does anything.
  static void Init();
  static std::string ChannelName() { return Q_SDK::QSDKSetting::GetChannelName(); }
  // Starts the trusted clock if it has not started.
  static void GetServerTime();
  static void ExitGame();
  static void ShowWeb(const std::string& url);
  static void UnZip(const std::string& path, const std::string& destination, UnZipCallback callback);
  static bool CheckSupportASTC() { return true; }
  // 1 for a Chinese device, 6 for a Japanese one, else 2.
  static int GetNowLanguage();

  // Messages from the device.
  void AlertCallBack(const std::string& answer);
  void PrivacyCall(const std::string& text);
  void IdafCallBack(const std::string& identifier);
  void UnZipCallBack(const std::string& result);

  void Start() override;
  void Update() override;

  bool IsSdkInit = false;
  int interval = 5;      // seconds per step of the play-time counter
  engine::FontPtr font;  // the bundle "font"'s face for Chinese, once a case has brought the bundle; nothing reads it
  std::function<void(const std::string&)> OnAlertCallBack;
  UnZipCallback OnUnZipCallBack;

 private:
  engine::Routine WaitForFont();
  engine::Routine IOnlineGA();
};
