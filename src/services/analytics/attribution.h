#pragma once

#include <map>
#include <string>

// Reports that tell advertisers where players came from. This build carries none of these services, so they go nowhere.

class AppFlayerSDKManager {
 public:
  static AppFlayerSDKManager& Instance();

  void Init() {}
  void OnEvent(const std::string& /*actionId*/, const std::map<std::string, std::string>& /*parameters*/) {}
  void LogEventNoParm(const std::string& /*eventId*/) {}
};

class AppFlayerSDKRegister {
 public:
  static void OnBeforeSceneLoadRuntimeMethod() { AppFlayerSDKManager::Instance(); }
};

class MorskPlatform {
 public:
  static void Event(const std::string& eventID, const std::string& name);
  static void Event(const std::string& eventId) { AppFlayerSDKManager::Instance().LogEventNoParm(eventId); }
  // Notes the first day played, and whether the player came back on the next.
  static void Retation_day_2();
};

class GDTActionTrackAdapter {
 public:
  using Text = const std::string&;

  static void Init();
  static void initGDTAction(Text /*appId*/, Text /*secretKey*/, Text /*channel*/, bool /*isDebug*/) {}
  static void registerEventByMethod(Text /*method*/) {}
  static void loginEventByMethod(Text /*method*/) {}
  static void reportBindSocialAccountEventByMethod(Text /*type*/) {}
  static void reportFinishQuestActionWithQuestID(Text /*questID*/, Text /*type*/, Text /*name*/, int /*number*/,
                                                 Text /*desc*/) {}
  static void reportCreateRoleActionWithRole(Text /*role*/) {}
  static void reportUpgradeLevelActionWithLevel(int /*level*/) {}
  static void reportViewContentActionWithContentType(Text /*type*/, Text /*name*/, Text /*contentID*/) {}
  static void reportAddingToCartActionWithContentType(Text /*type*/, Text /*name*/, Text /*contentID*/,
                                                      int /*number*/) {}
  static void reportRateActionWithRate(float /*rate*/) {}
  static void reportShareActionWithChannel(Text /*channel*/) {}
};

class GDTActionTrackAdapterIOS {
 public:
  using Text = const std::string&;

  static void q_gdt_initGDTAction(Text /*sAppID*/, Text /*ssecretKey*/, bool /*isDebug*/) {}
  static void q_gdt_registerEventByMethod(Text) {}
  static void q_gdt_loginEventByMethod(Text) {}
  static void q_gdt_reportBindSocialAccountEventByMethod(Text) {}
  static void q_gdt_reportFinishQuestActionWithQuestID(Text, Text, Text, int, Text) {}
  static void q_gdt_reportCreateRoleActionWithRole(Text) {}
  static void q_gdt_reportUpgradeLevelActionWithLevel(int) {}
  static void q_gdt_reportViewContentActionWithContentType(Text, Text, Text) {}
  static void q_gdt_reportAddingToCartActionWithContentType(Text, Text, Text, int) {}
  static void q_gdt_reportRateActionWithRate(float) {}
  static void q_gdt_reportShareActionWithChannel(Text) {}
};

class BDTrackAdapter {
 public:
  using Text = const std::string&;

  static void Init();
  static void InitBDTrack(Text /*sAppID*/, Text /*sAppName*/, bool /*isDebug*/) {}
  static void registerEvent(Text /*method*/) {}
  static void loginEventByMethod(Text /*method*/) {}
  static void updateLevelEventWithLevel(int /*level*/) {}
  static void questEventWithQuestID(Text /*questID*/, Text /*questType*/, Text /*questName*/, int /*questNumer*/,
                                    Text /*description*/) {}
  static void EventV3(Text /*sEventID*/, const std::map<std::string, std::string>& /*param*/) {}
};

class BDTrackAdapterIOS {};
