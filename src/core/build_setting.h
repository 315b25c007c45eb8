#pragma once

#include <cstdint>
#include <string>

namespace QuorVia::Core {

// The built-in text "BuildSet". A missing or broken one gives a release build.
struct BuildSetting {
  static constexpr int kDeveloperBuild = 500;

  int db = 0;
  bool isAppBundle = false;
  std::string customArgs;
  std::int64_t expTime = 0;
  std::string privacyUrl;
  std::string termsUrl;

  static BuildSetting& Setting();

  static bool IsDB() { return Setting().db == kDeveloperBuild; }
  static bool IsAppBundle() { return Setting().isAppBundle; }
  static const std::string& CustomArgs() { return Setting().customArgs; }
  static std::int64_t expiration_time() { return Setting().expTime; }
  static const std::string& PrivacyUrl() { return Setting().privacyUrl; }
  static const std::string& TermsUrl() { return Setting().termsUrl; }

  // For build tools that run in the project's folder: each changes the record and saves it.
  static void SetIsDB(bool developer);
  static void SetIsAppBundle(bool appBundle);
  static void SetCustomArgs(std::string arguments);
  static void SetExpirationTime(std::int64_t time);
  static void SetPrivacyUrl(std::string url);
  static void SetTermsUrl(std::string url);
  static void Save();

  void JsonFields(auto& field) {
    field("db", db);
    field("isAppBundle", isAppBundle);
    field("customArgs", customArgs);
    field("expTime", expTime);
    field("privacyUrl", privacyUrl);
    field("termsUrl", termsUrl);
  }
};

}  // namespace QuorVia::Core

struct CurrentBundleVersion {
  static constexpr const char* version = "1.3.27";
};

// The app bundle's signing settings. Only a build tool knows them, so they are empty in the game.
struct GoogleAPPBundle {
  static constexpr const char* ksPath = "";
  static constexpr const char* ksPass = "";
  static constexpr const char* alias = "";
  static constexpr const char* aliasPass = "";
};
