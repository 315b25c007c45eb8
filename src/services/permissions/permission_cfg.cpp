/*
 * Loads the explanations shown for permissions, passes the system's permission answers to
 * subscribers, and builds policy links from the configured hosts.
 */
#include "services/permissions/permission_cfg.h"

#include <algorithm>

#include "core/settings.h"
#include "services/quiet_json.h"
#include "services/service_settings.h"

PermissionCfg PermissionCfg::Load() {
  // A missing text and an unreadable one both end as an empty configuration, not as an error.
  return ReadQuietly<PermissionCfg>(Settings::Text("Cfg/PermissionCfg").value_or("")).value_or(PermissionCfg());
}

// The first matching item wins. The pointer leads into permissionItems and is valid only while
// that list is unchanged.
const PermissionItem* PermissionCfg::Find(const std::string& key) const {
  for (const PermissionItem& item : permissionItems) {
    if (std::ranges::count(item.permission, key) > 0) return &item;
  }
  return nullptr;
}

int PermissionCallbacks::Subscribers::Subscribe(std::function<void(const std::string&)> subscriber) {
  // Numbers start at 1 and are not reused after an unsubscribe.
  subscribers_[++last_] = std::move(subscriber);
  return last_;
}

void PermissionCallbacks::Subscribers::Raise(const std::string& permissionName) const {
  // A copy: the last answer closes the window that owns this list.
  const auto subscribers = subscribers_;
  for (const auto& [number, subscriber] : subscribers) subscriber(permissionName);
}

// Exactly one list is raised, so a subscriber to both hears one answer once.
void PermissionCallbacks::onPermissionDeniedAndDontAskAgain(const std::string& permissionName) const {
  (PermissionDeniedAndDontAskAgain.Empty() ? PermissionDenied : PermissionDeniedAndDontAskAgain).Raise(permissionName);
}

PrivacyConstUrl::PrivacyConstUrl() {
  const ServiceSettings& hosts = ServiceSettings::Get();
  quorvia_cn_privacy = hosts.webHost + "/privacy_cn.html";
  quorvia_cn_terms = hosts.webHost + "/terms_cn.html";
  quorvia_en_privacy = hosts.globalWebHost + "/privacy.html";
  quorvia_en_terms = hosts.globalWebHost + "/terms.html";
  corvane_privacy = hosts.publisherWebHost + "/corvane/privacy_cn.html";
  corvane_terms = hosts.publisherWebHost + "/corvane/terms_cn.html";
  ostig_privacy = hosts.publisherWebHost + "/ostig/privacy_cn.html";
  ostig_terms = hosts.publisherWebHost + "/ostig/terms_cn.html";
}
