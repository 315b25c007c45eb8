#pragma once

#include <string>
#include <vector>

// The setting "AuthenticationAsset": the keys of the real-name service.
struct AuthenticationAsset {
  enum class GameTag { Halvet = 1, Prindol = 2, Ustrane = 3, Belcorra = 4, 通用 = 99 };

  GameTag netCfg = GameTag::通用;  // this game's entry in the downloaded settings
  std::string appID, secretKey, bizId;
  bool isTest = false;
  std::string appID_test, secretKey_test, bizId_test;

  // Null, with a warning, when the build has none.
  static const AuthenticationAsset* GetConfig();
  // Asks for newer keys until a reply comes, unless this player will never need them.
  static void DownloadSettings();

  void JsonFields(auto& field) {
    field("netCfg", netCfg);
    field("appID", appID);
    field("secretKey", secretKey);
    field("bizId", bizId);
    field("isTest", isTest);
    field("appID_test", appID_test);
    field("secretKey_test", secretKey_test);
    field("bizId_test", bizId_test);
  }
};

namespace AuthenticationCfg {

struct DataItem {
  std::string name, appID, secretKey, bizId;

  void JsonFields(auto& field) {
    field("name", name);
    field("appID", appID);
    field("secretKey", secretKey);
    field("bizId", bizId);
  }
};

struct RootName {
  std::vector<DataItem> data;

  const DataItem* GetByName(const std::string& name) const;
  void JsonFields(auto& field) { field("data", data); }
};

}  // namespace AuthenticationCfg

struct AuthenticationWhiteListItem {
  std::string name, idNumber;

  void JsonFields(auto& field) {
    field("name", name);
    field("idNumber", idNumber);
  }
};

// The built-in text "Cfg/AuthenticationWhiteList", which the real-name window loads. It lets nobody through, listed or
// not.
struct AuthenticationWhite {
  std::vector<AuthenticationWhiteListItem> items;

  bool CheckIsInWhiteList(const std::string& /*idNumber*/, const std::string& /*name*/) const { return false; }
  void JsonFields(auto& field) { field("items", items); }
};
