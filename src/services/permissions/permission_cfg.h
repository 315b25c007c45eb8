#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Explains one or more of the system's permissions to the player.
struct PermissionItem {
  std::vector<std::string> permission;
  std::string name;
  std::string des;
  std::string icon;  // a sprite's name

  void JsonFields(auto& field) {
    field("permission", permission);
    field("name", name);
    field("des", des);
    field("icon", icon);
  }
};

// The built-in text "Cfg/PermissionCfg".
struct PermissionCfg {
  std::vector<PermissionItem> permissionItems;

  // Empty when the text is missing.
  static PermissionCfg Load();
  const PermissionItem* Find(const std::string& key) const;

  void JsonFields(auto& field) { field("permissionItems", permissionItems); }
};

// Carries the system's answers.
class PermissionCallbacks {
 public:
  class Subscribers {
   public:
    // Gives the number to unsubscribe with.
    int Subscribe(std::function<void(const std::string&)> subscriber);
    void Unsubscribe(int subscription) { subscribers_.erase(subscription); }
    bool Empty() const { return subscribers_.empty(); }
    void Raise(const std::string& permissionName) const;

   private:
    std::map<int, std::function<void(const std::string&)>> subscribers_;
    int last_ = 0;
  };

  void onPermissionGranted(const std::string& permissionName) const { PermissionGranted.Raise(permissionName); }
  void onPermissionDenied(const std::string& permissionName) const { PermissionDenied.Raise(permissionName); }
  void onPermissionDeniedAndDontAskAgain(const std::string& permissionName) const;

  Subscribers PermissionGranted;
  Subscribers PermissionDenied;
  Subscribers PermissionDeniedAndDontAskAgain;
};

// The maker's and the publishers' policies. The links that the game opens come from BuildSetting.
struct PrivacyConstUrl {
  PrivacyConstUrl();

  std::string quorvia_cn_privacy, quorvia_cn_terms;
  std::string quorvia_en_privacy, quorvia_en_terms;
  std::string corvane_privacy, corvane_terms;
  std::string ostig_privacy, ostig_terms;
};

struct PrivacyUrlAsset : PrivacyConstUrl {};
