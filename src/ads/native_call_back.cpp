/*
 * Passes the device's text messages on to the event bus or the log. Describe ties each message
 * name to a method, and Create hangs the component under the SDK's node. The three ad results
 * become events and their text is dropped, while the other two messages are only logged.
 */
#include "ads/native_call_back.h"

#include "engine/runtime.h"
#include "engine/scene/types.h"
#include "platform/log.h"
#include "sdk/event_center.h"

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;

void NativeCallBack::Describe(engine::Type<NativeCallBack>& type) {
  // The string is the name a message arrives under, so it has to stay even if the method is
  // renamed.
  type.Handler("InterstitialClose", &NativeCallBack::InterstitialClose);
  type.Handler("RewardClose", &NativeCallBack::RewardClose);
  type.Handler("RewardCallBack", &NativeCallBack::RewardCallBack);
  type.Handler("InitCallBack", &NativeCallBack::InitCallBack);
  type.Handler("AdLog", &NativeCallBack::AdLog);
}

engine::Ref<NativeCallBack>& NativeCallBack::Instance() { return engine::Global<engine::Ref<NativeCallBack>>(); }

void NativeCallBack::Create() {
  // Without a "Q_SDK" node nothing is created and Instance is left as it was.
  if (engine::Node* sdk = engine::FindNode("Q_SDK"))
    Instance() = engine::Node::Create("NativeCallBack", sdk)->Add<NativeCallBack>();
}

void NativeCallBack::InterstitialClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::InterstitialClose);
}
void NativeCallBack::RewardClose(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardClose); }
void NativeCallBack::RewardCallBack(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardComplete); }
void NativeCallBack::InitCallBack(const std::string& message) { platform::LogInfo("===InitCallBack:" + message); }
void NativeCallBack::AdLog(const std::string& message) { platform::LogInfo("[NativeLog]" + message); }
