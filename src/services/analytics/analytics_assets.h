#pragma once

#include <string>

// The settings "QSDK/<platform>/<channel>/<name>". GetConfig gives null while the build has none. Each Check is true
// unless there is an id for a service that this build does not carry, of which it warns with an alert.

struct AnalyzeAsset {
  std::string BuglyAppID;
  std::string TalkingDataAppId;    // Empty: the service is not started.
  std::string TalkingDataChannel;  // Empty: the SDK's own name for the channel.
  std::string UmengAppKey, UmengChannel;
  std::string GDTActionAppID, GDTActionSecretKey, GDTActionChannel;
  std::string BDActionAppID, BDActionAppName;

  static AnalyzeAsset* GetConfig();
  static bool CheckUmeng(const AnalyzeAsset* asset);
  static bool CheckGDTAction(const AnalyzeAsset* asset);
  static bool CheckBDAction(const AnalyzeAsset* asset);

  void JsonFields(auto& field) {
    field("BuglyAppID", BuglyAppID);
    field("TalkingDataAppId", TalkingDataAppId);
    field("TalkingDataChannel", TalkingDataChannel);
    field("UmengAppKey", UmengAppKey);
    field("UmengChannel", UmengChannel);
    field("GDTActionAppID", GDTActionAppID);
    field("GDTActionSecretKey", GDTActionSecretKey);
    field("GDTActionChannel", GDTActionChannel);
    field("BDActionAppID", BDActionAppID);
    field("BDActionAppName", BDActionAppName);
  }
};

struct BeaconAsset {
  std::string AppKey, ChannelID, Version;

  static BeaconAsset* GetConfig();
  static bool CheckBeacon(const BeaconAsset* asset);

  void JsonFields(auto& field) {
    field("AppKey", AppKey);
    field("ChannelID", ChannelID);
    field("Version", Version);
  }
};
