/*
 * Supplies the keys of the real-name service from two sources. GetConfig reads the built-in
 * setting and keeps it, and DownloadSettings fetches a list of entries, picks the one for this
 * game's tag and hands its keys to Authentication::SetKeys. Outside test mode those then take
 * precedence over the built-in ones.
 */
#include "services/realname/authentication_asset.h"

#include <algorithm>

#include "core/delay_call_action.h"
#include "core/http_client.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/runtime.h"
#include "platform/crypto.h"
#include "services/quiet_json.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication.h"
#include "services/service_settings.h"

namespace {

using GameTag = AuthenticationAsset::GameTag;

constexpr float kRetrySeconds = 3;
constexpr size_t kSecretKeyBytes = 16;
// A new GameTag needs a row here, or EntryFor falls back to the first entry of the reply.
constexpr std::pair<GameTag, const char*> kEntryNames[] = {{GameTag::Halvet, "halvet"},
                                                           {GameTag::Prindol, "prindol"},
                                                           {GameTag::Ustrane, "ustrane"},
                                                           {GameTag::Belcorra, "belcorra"},
                                                           {GameTag::通用, "universal"}};

// A tag from the table whose name is absent from the reply gives null, not the first entry. The
// result points into `reply` and must not outlive it.
const AuthenticationCfg::DataItem* EntryFor(GameTag tag, const AuthenticationCfg::RootName& reply) {
  for (const auto& [known, name] : kEntryNames) {
    if (known == tag) return reply.GetByName(name);
  }
  return reply.data.empty() ? nullptr : &reply.data.front();
}

// Its hex digits are the AES-128 key of every request, so another text would fail every check.
bool IsUsableSecretKey(const std::string& secretKey) {
  // 32 hex digits make the 16 bytes required; 64 digits would make 32 and are refused.
  const std::optional<std::string> key = platform::FromHex(secretKey);
  return key && key->size() == kSecretKeyBytes;
}

void Keep(const AuthenticationCfg::DataItem& entry) {
  if (!IsUsableSecretKey(entry.secretKey)) {
    return Log::e("The downloaded real-name secret key is not 32 hex digits; the keys stay as they were");
  }
  QuorVia::Authentication::Authentication::SetKeys(entry.secretKey, entry.appID, entry.bizId);
}

// The first failure is followed by a second try at once, the next by a pause of three seconds.
// After the pause DownloadSettings starts afresh, so the loop ends if the player has been verified
// meanwhile. Any successful reply ends it too, even one without a usable entry.
void Download(GameTag tag, bool secondTry) {
  const auto answer = [=](const QuorVia::Core::HttpRet& ret) {
    if (!ret.isOk()) {
      if (!secondTry) return Download(tag, true);
      return DelayCallAction::Instance()->DelayStart(kRetrySeconds, AuthenticationAsset::DownloadSettings);
    }
    const auto reply = ReadQuietly<AuthenticationCfg::RootName>(ret.text());
    if (const AuthenticationCfg::DataItem* entry = reply ? EntryFor(tag, *reply) : nullptr) Keep(*entry);
  };
  QuorVia::Core::HttpClient::Get(ServiceSettings::Get().webHost + "/api/get_authentication_setting.php", answer);
}

}  // namespace

const AuthenticationAsset* AuthenticationAsset::GetConfig() {
  auto& asset = engine::Global<std::optional<AuthenticationAsset>>();
  // Only a successful read is kept. While the setting is missing or unreadable, every call tries
  // again and warns again.
  if (!asset) asset = ReadQuietly<AuthenticationAsset>(Settings::Text("AuthenticationAsset").value_or(""));
  if (!asset) Log::w("未发现实名认证配置文件");
  return asset ? &*asset : nullptr;
}

void AuthenticationAsset::DownloadSettings() {
  const AuthenticationAsset* asset = GetConfig();
  if (!asset || AuthData::IsAuthenticationSuc() || !AuthData::GetPi().empty()) return;
  // Where carriesMaxModule is set, Authentication_Flow passes players without asking the service,
  // so no keys are fetched.
  if (!ServiceSettings::Get().carriesMaxModule) Download(asset->netCfg, false);
}

const AuthenticationCfg::DataItem* AuthenticationCfg::RootName::GetByName(const std::string& name) const {
  const auto found = std::ranges::find(data, name, &DataItem::name);
  return found == data.end() ? nullptr : &*found;
}
