/*
 * Keeps the player's agreement, verified identity and related flags in the host's preferences.
 * Name and number are encrypted on the way in and decrypted on the way out, under a key that is
 * derived again from the device key each time, while the other values are stored as they are.
 * Whether a player is verified depends on a flag of its own and not on the identity being
 * readable, so a verified player can still have an empty name and number.
 */
#include "services/realname/auth_data.h"

#include "core/aes.h"
#include "core/log.h"
#include "core/text.h"
#include "platform/crypto.h"
#include "platform/host.h"
#include "sdk/tools.h"
#include "services/analytics/analyze_init.h"
#include "services/realname/id_number.h"

using QuorVia::Core::AesGcm;

namespace {

constexpr const char* kAgreement = "IsAgreement";
constexpr const char* kName = "AuthenticationName";
constexpr const char* kIdNumber = "AuthenticationIdNumber";
constexpr const char* kVerified = "AuthenticationSuc";
constexpr const char* kPi = "AuthenticationPi";
constexpr const char* kMerged = "AuthCosGetUser";
constexpr size_t kKeyBytes = 16;

platform::Preferences& Store() { return platform::CurrentHost().preferences; }

// HMAC-SHA256 yields 32 bytes; the first 16 are kept and written as 32 hex digits. With another
// label or length, identities that are already stored could no longer be decrypted.
std::string IdentityKey() {
  const std::string secret = platform::DeviceKey(platform::CurrentHost().folders.config);
  return platform::ToHex(platform::HmacSha256(secret, "real name").substr(0, kKeyBytes));
}

std::string Unsealed(const char* key) {
  const std::string sealed = Store().GetString(key);
  if (sealed.empty()) return {};
  try {
    return AesGcm::Decrypt(sealed, IdentityKey());
  } catch (const std::runtime_error&) {
    Log::w(std::string("The preference ") + key + " cannot be read with this device's key");
    return {};
  }
}

}  // namespace

// A missing preference reads as "0", and so does text that is not a number: "1" gives true, "0"
// and "abc" give false.
bool AuthData::IsAgreement() { return text::ParseInt(Store().GetString(kAgreement, "0")).value_or(0) > 0; }
void AuthData::SaveAgreement(const std::string& status) { Store().SetString(kAgreement, status); }

void AuthData::SaveAuthentication(const std::string& name, const std::string& idNumber) {
  const std::string key = IdentityKey();
  Store().SetString(kName, AesGcm::Encrypt(name, key));
  Store().SetString(kIdNumber, AesGcm::Encrypt(idNumber, key));
  SaveAgreement("1");
  SaveAuthenticationSuc();
  TalkingDataInit::Init();
}

void AuthData::SaveAuthentication() { SaveAuthentication("TapTap实名", id_number::kSampleAdult); }
// Presence alone counts; the stored value is not looked at.
bool AuthData::IsAuthenticationSuc() { return Store().HasKey(kVerified); }
void AuthData::SaveAuthenticationSuc() { Store().SetString(kVerified, "1"); }
std::string AuthData::GetName() { return Unsealed(kName); }
std::string AuthData::GetIDNumber() { return Unsealed(kIdNumber); }

void AuthData::SavePi(const std::string& pi) { Store().SetString(kPi, pi); }
std::string AuthData::GetPi() { return Store().GetString(kPi); }
bool AuthData::IsGetCosUser() { return Store().GetInt(kMerged) > 0; }
void AuthData::SaveGetCosUserState() { Store().SetInt(kMerged, 1); }

int AuthData::CalculateAge() { return id_number::Age(GetIDNumber()); }
std::int64_t AuthData::GetServerTime() { return Q_SDK::Tools::GetNowTimeStamp(); }
