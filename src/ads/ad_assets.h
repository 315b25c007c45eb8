/*
 * Describes the settings of each ad network and loads them for the current channel. GetConfig
 * builds the path, parses the text found there into the struct it was asked for, and writes that
 * struct out again as JSON. The JsonFields methods tie the two forms together by giving a visitor
 * each JSON key with the member it belongs to. A new setting therefore needs both a member and a
 * line in JsonFields.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/ad_base.h"
#include "core/json_util.h"
#include "core/settings.h"

// Each network's ids, set for each channel when a build is made. Heavy: include it from .cpp files.

struct AdConst {
  static constexpr int NormalAdCd = 240;
};

// The smallest of these structs: one id covers the whole network.
struct KelvoAdAsset {
  std::string AdId;

  // The member is passed by reference, so one visitor can fill it and another can read it without
  // a second list of keys.
  void JsonFields(auto& field) { field("AdId", AdId); }
};

// Has two app ids and a second interstitial id, but no id for the cube.
struct VivoAsset {
  std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
      SplashCodeID;

  void JsonFields(auto& field) {
    field("UnionAppId", UnionAppId);
    field("AdAppId", AdAppId);
    field("BannerCodeID", BannerCodeID);
    // The quoted key is the name used in the JSON file, odd spelling included. Renaming the member
    // is harmless, but changing the string would stop existing files from matching.
    field("InterteristalCodeID", InterteristalCodeID);
    field("InterteristalCodeID2", InterteristalCodeID2);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("SplashCodeID", SplashCodeID);
  }
};

// Has ids for a default and a rewarded placement only, so there is nothing here for banners or
// splash screens.
struct VungleAdAsset {
  std::string AdId, DefaultID, RewardedID;

  void JsonFields(auto& field) {
    field("AdId", AdId);
    field("DefaultID", DefaultID);
    field("RewardedID", RewardedID);
  }
};

// Holds no app id, only the ids of the ad slots and the names of the game and package.
struct FBAdAsset {
  std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, GameName, PackageName;
  // A list, unlike the other settings in these structs, so its JSON value has to be an array of
  // strings even for a single device.
  std::vector<std::string> TestDeviceID;

  void JsonFields(auto& field) {
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("TestDeviceID", TestDeviceID);
    field("GameName", GameName);
    field("PackageName", PackageName);
  }
};

// NativeExpressID is particular to this struct; TTAdAsset's nearest counterpart goes by the key
// FeedCodeID.
struct GDTAdAsset {
  std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID, RewardVideoCodeID,
      GameName, PackageName;

  void JsonFields(auto& field) {
    field("AdAppId", AdAppId);
    field("SplashCodeID", SplashCodeID);
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("NativeExpressID", NativeExpressID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("GameName", GameName);
    field("PackageName", PackageName);
  }
};

// The app id's key here is AdMobAppId, not the AdAppId that most of the other structs use, so a
// block copied from another network's file needs that key changed.
struct AdmobAsset {
  std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;

  void JsonFields(auto& field) {
    field("AdMobAppId", AdMobAppId);
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
  }
};

// Covers the feed and full-screen videos besides the usual slots, and carries AppName as a setting
// separate from GameName.
struct TTAdAsset {
  std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID,
      SplashCodeID, FeedCodeID, GameName, PackageName;

  void JsonFields(auto& field) {
    field("AdAppId", AdAppId);
    field("AppName", AppName);
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("FullScreenVideoCodeID", FullScreenVideoCodeID);
    field("SplashCodeID", SplashCodeID);
    field("FeedCodeID", FeedCodeID);
    field("GameName", GameName);
    field("PackageName", PackageName);
  }
};

// Describes the account and a few switches instead of one id per ad slot.
struct MorskADAsset {
  std::string UserId, AdAppId, AppKey, AdmobID, GameName, PackageName;
  bool HaveInterteristalAd = false;
  bool HaveRecommendAd = false;
  // Starts out true, while the two switches above start out false, so a default-made struct has
  // this check on and both ad kinds off.
  bool isCheckUmeng = true;

  void JsonFields(auto& field) {
    field("UserId", UserId);
    field("AdAppId", AdAppId);
    field("AppKey", AppKey);
    field("HaveInterteristalAd", HaveInterteristalAd);
    field("HaveRecommendAd", HaveRecommendAd);
    field("AdmobID", AdmobID);
    field("isCheckUmeng", isCheckUmeng);
    field("GameName", GameName);
    field("PackageName", PackageName);
  }
};

// Needs an AppKey besides the app id, and has a slot id for full-screen videos as well as for
// ordinary interstitials.
struct MTGAdAsset {
  std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID,
      SplashCodeID, GameName, PackageName;

  void JsonFields(auto& field) {
    field("AdAppId", AdAppId);
    field("AppKey", AppKey);
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("FullScreenVideoCodeID", FullScreenVideoCodeID);
    field("SplashCodeID", SplashCodeID);
    field("GameName", GameName);
    field("PackageName", PackageName);
  }
};

// Identifies the app by three values together, AppKey, AppSecret and AdAppId; the other ids name
// ad slots.
struct OppoAsset {
  std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;

  void JsonFields(auto& field) {
    field("AppKey", AppKey);
    field("AppSecret", AppSecret);
    field("AdAppId", AdAppId);
    field("BannerCodeID", BannerCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("SplashCodeID", SplashCodeID);
  }
};

// Has no banner, cube or splash id, only the interstitial and the two video kinds.
struct M233Asset {
  std::string AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID;

  void JsonFields(auto& field) {
    field("AdAppId", AdAppId);
    field("InterteristalCodeID", InterteristalCodeID);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("FullScreenVideoCodeID", FullScreenVideoCodeID);
  }
};

// Like VivoAsset it has a second interstitial id, and it adds ids for the cube and for full-screen
// videos.
struct M4399Asset {
  std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
      SplashCodeID, FullScreenVideoCodeID;

  void JsonFields(auto& field) {
    field("AdAppId", AdAppId);
    field("BannerCodeID", BannerCodeID);
    field("CubeCodeID", CubeCodeID);
    field("InterteristalCodeID", InterteristalCodeID);
    field("InterteristalCodeID2", InterteristalCodeID2);
    field("RewardVideoCodeID", RewardVideoCodeID);
    field("SplashCodeID", SplashCodeID);
    field("FullScreenVideoCodeID", FullScreenVideoCodeID);
  }
};

template <class T>
std::optional<T> AdBase::GetConfig(const std::string& assetName, std::string& json) {
  using QuorVia::Core::JsonUtil;
  // Set before anything can fail, so the caller is left with a valid, empty JSON object even when
  // nothing is returned.
  json = "{}";
  // The type is passed only so that the alert about an empty channel name can say whose config was
  // wanted.
  const std::optional<std::string> path = ConfigPath(assetName, typeid(T));
  if (!path) return std::nullopt;
  // A file that cannot be read is parsed as empty text, so a missing file and an unusable one
  // share the same alert below.
  std::optional<T> asset = JsonUtil::FromJson<T>(Settings::Text(*path).value_or(""), *path);
  if (asset) {
    // Written from the parsed struct, not copied from the file, so the JSON reflects what the
    // struct holds.
    json = JsonUtil::ToJson(*asset);
  } else {
    AlertMissingConfig(*path);
  }
  return asset;
}
