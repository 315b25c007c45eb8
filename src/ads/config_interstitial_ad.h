#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class AssetBundleNames;

// The moments of play at which an interstitial may be shown.
struct Config_InterstitialAd {
  static constexpr int kNotListed = -1;

  struct InterstitialAdInfo {
    std::string ID;
    std::string condition;  // The point's key.
    int isPay = 0;
    int deprecated = 0;  // 1 switches the point off.

    void JsonFields(auto& field) {
      field("ID", ID);
      field("condition", condition);
      field("isPay", isPay);
      field("deprecated", deprecated);
    }
  };

  std::vector<InterstitialAdInfo> InterstitialAdConfig;
  std::map<std::string, InterstitialAdInfo> m_DataDic;

  // From a table of the bundle "gamedatas"; none, with a log line, when it is missing or unreadable.
  static std::optional<Config_InterstitialAd> Create(const std::string& fileName);
  static std::optional<Config_InterstitialAd> FromText(const std::string& fileName, const std::string& text);
  // Null when the bundle lacks it. Made for engine::TextAsset only, which keeps the bundle module out of this header.
  template <class T>
  static std::shared_ptr<const T> Load(AssetBundleNames bundle, const std::string& assetName);
  int GetPlayState(const std::string& condition) const;
  void JsonFields(auto& field) { field("InterstitialAdConfig", InterstitialAdConfig); }
};
