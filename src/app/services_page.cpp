/*
 * Offers ways into the cloud save and the real-name flow from the developer console, and plugs in
 * the local services that answer them. The store and the relay share one loopback server and take
 * their keys from the game's own settings. The scene buttons close the console and open a flow,
 * while the others act with the console left open.
 */
#include "app/services_page.h"

#include "core/devconsole/develope_manager.h"
#include "local/cloud_store.h"
#include "local/loopback_server.h"
#include "local/real_name_relay.h"
#include "local/store_login_stand_in.h"
#include "platform/host.h"
#include "services/cloud/cos_test_scene.h"
#include "services/permissions/permission_cfg.h"
#include "services/realname/authentication.h"
#include "services/realname/authentication_asset.h"
#include "services/realname/authentication_flow.h"
#include "services/realname/tap_tap.h"
#include "services/service_settings.h"

using Flow = Authentication_Flow;
using QuorVia::Authentication::AuthenticationTest2;

namespace {

// As a build for a market that asks for real names would start.
void EnterFlow() {
  // This changes the shared settings, and nothing here sets the flag back, so it holds for later
  // flows in the same run too.
  ServiceSettings::Get().carriesMaxModule = false;
  if (!Flow::CheckInit()) AuthenticationAsset::DownloadSettings();
  Flow::Init(nullptr, false, ServiceSettings::Get().taptapClientID);
}

void PlayWholeFlow() {
  EnterFlow();
  std::string permissions;
  for (const PermissionItem& item : PermissionCfg::Load().permissionItems) {
    // Each name is followed by a comma, the last one included: items holding {A, B} and {C} give
    // "A,B,C,".
    for (const std::string& permission : item.permission) permissions += permission + ",";
  }
  // The real-name popup is opened from the callback, so the explanation of permissions comes
  // before it.
  Flow::ExplainPermissions(permissions, [] { Flow::ShowAuthenticationPop({}, true); });
}

void AskTheStore() {
  EnterFlow();
  TapTap::Instance()->TapTapAnti([] { Flow::ShowMsg("TapTap: 500"); });
}

// The account record keeps its copy, so the flow next offers that.
void ForgetVerification() {
  // These must match the names the flow saves under. A new saved value has to be added here as
  // well, or it survives the reset.
  for (const char* key : {"IsAgreement", "AuthenticationName", "AuthenticationIdNumber", "AuthenticationSuc",
                          "AuthenticationPi", "AuthCosGetUser", "HolidayAndNotRestDay"}) {
    platform::CurrentHost().preferences.DeleteKey(key);
  }
}

constexpr std::pair<const char*, void (*)()> kScenes[] = {
    {"Cloud test scene", CosTest::Open},
    {"Privacy and real name", PlayWholeFlow},
    {"Store login", AskTheStore},
    {"Age rating", [] { Flow::OpenAgeTip(""); }},
};

}  // namespace

void PlugInPlayerServices() {
  auto& server = engine::Global<local::LoopbackServer>();
  local::AddCloudStore(server, platform::CurrentHost().clock, ServiceSettings::Get().credentialKey);
  // Without an authentication asset no relay is added. isTest picks all three keys together, so
  // test values and live ones are not mixed in one relay.
  if (const AuthenticationAsset* keys = AuthenticationAsset::GetConfig()) {
    local::AddRealNameRelay(server, keys->isTest
                                        ? local::RelayKeys{keys->appID_test, keys->secretKey_test, keys->bizId_test}
                                        : local::RelayKeys{keys->appID, keys->secretKey, keys->bizId});
  }
  TapTap::Adapter() = std::make_shared<local::StoreLoginStandIn>();
}

void ServicesPanel::Init() {
  AddLabel("State", [] { return std::string(Flow::isAuth() ? "Verified" : "Not verified"); });
  for (const auto& [name, open] : kScenes) {
    AddDelegateButton(name, [open = open] {
      // Closed first, so that the flow opens with the console out of the way.
      QuorVia::Develope::DevelopeManager::Close();
      open();
    });
  }
  AddDelegateButton("Forget verification", ForgetVerification);
  AddDelegateButton("Relay/Check", AuthenticationTest2::GetIdCard);
  AddDelegateButton("Relay/Query", AuthenticationTest2::QueryIdCard);
  AddDelegateButton("Relay/Report online", AuthenticationTest2::LoginReport);
  AddDelegateButton("Relay/Report offline", AuthenticationTest2::OutReport);
}
