#pragma once

#include <string>

#include "engine/scene/component.h"

// Raises the device's messages about ads as events of the SDK's bus. The device finds it by its object's name.
class NativeCallBack : public engine::Component {
 public:
  static void Describe(engine::Type<NativeCallBack>& type);
  // Empty until Create has found the SDK's object.
  static engine::Ref<NativeCallBack>& Instance();
  static void Create();

  void InterstitialClose(const std::string& message);
  void RewardClose(const std::string& message);
  void RewardCallBack(const std::string& message);
  void InitCallBack(const std::string& message);
  void AdLog(const std::string& message);
};
