// Q_SDK::Tools: the channel, the app and the device.
#include "core/assets/asset_config.h"
#include "core/kelvo_extensions.h"
#include "core/log.h"
#include "core/storage/user_data.h"
#include "platform/host.h"
#include "sdk/file_util.h"
#include "sdk/hooks.h"
#include "sdk/native_bridge.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

constexpr const char* kDevicePreference = "quorvia_device";
constexpr const char* kDeviceFile = "device";
constexpr int kDeviceSeedLetters = 24;

// What is asked of the device only once.
struct Known {
  // C_None means not detected yet, which is what Channel() tests before it answers.
  ChannelID channel = ChannelID::C_None;
  // The optionals tell "not asked yet" from a real answer of false or an empty string, so such an
  // answer is kept too and the bridge is not asked again.
  std::optional<bool> developer;
  std::optional<std::string> version;
  std::optional<std::string> versionCode;
  std::optional<std::string> permissions;
  std::string idfa;
};

Known& Cache() { return engine::Global<Known>(); }
AndroidJavaClassMgr& Bridge() { return AndroidJavaClassMgr::Instance(); }

// Calls the given bridge getter only while `answer` is empty and stores the result there. The
// returned reference points into that slot, so it holds good only as long as the slot itself.
template <class T>
const T& AskOnce(std::optional<T>& answer, T (AndroidJavaClassMgr::*ask)()) {
  if (!answer) answer = (Bridge().*ask)();
  return *answer;
}

// Detects on first need. A detection that itself ends in C_None leaves the cache as it was, so the
// next call detects again.
ChannelID Channel() {
  if (Cache().channel == ChannelID::C_None) Tools::GetChannel();
  return Cache().channel;
}

}  // namespace

int Tools::GetChannelID() { return static_cast<int>(Channel()); }
std::string Tools::GetChannelStr() { return std::string(ToString(Channel())); }
// Detects afresh and overwrites the cache, including a channel put there by SetChannelID.
void Tools::GetChannel() { Cache().channel = DetectChannel(QSDK::ChannelName(), Bridge().GetPackageName()); }

void Tools::SetChannelID(ChannelID channel) {
  Cache().channel = channel;
  Log::i("-------Set渠道ID:" + std::to_string(static_cast<int>(channel)));
}

bool Tools::IsGooglePlayOrIOS() { return Channel() == ChannelID::C_GooglePlay || Channel() == ChannelID::C_IOS; }
bool Tools::IsShowLuckyBtn() { return Channel() != ChannelID::C_HuaWei && Channel() != ChannelID::C_MI; }
bool Tools::IsDev() { return AskOnce(Cache().developer, &AndroidJavaClassMgr::IsDev); }
bool Tools::IsChinese() { return platform::CurrentHost().device.language == "zh"; }

std::string Tools::GetAppVersion() { return AskOnce(Cache().version, &AndroidJavaClassMgr::GetAppVer); }
std::string Tools::GetAppVersionCode() { return AskOnce(Cache().versionCode, &AndroidJavaClassMgr::GetAppVersionCode); }
std::string Tools::GetPlatformName() { return QuorVia::Asset::AssetUtility::GetPlatformName(); }
std::string Tools::GetIdfa() { return Bridge().GetUUID(); }
void Tools::SetIdfa(std::string identifier) { Cache().idfa = std::move(identifier); }
// With an empty analytics id, md5() logs a warning and the result is an empty string.
std::string Tools::GetTkID() { return md5(Hooks::Get().analyticsDeviceId()); }

// The id is kept in the preferences and in files, and is returned as it stands only when both
// agree. A stored id with no file content is kept and written out again. An empty preference, or a
// file that holds another id, leads to a new id that replaces both.
std::string Tools::GetDeviceID() {
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  const std::string internalFolder = Bridge().GetInternalPath();
  const std::string internalFile = internalFolder + "/" + kDeviceFile;
  std::string id = preferences.GetString(kDevicePreference);
  std::string inFile = FileUtil::ReadFile(kDeviceFile);
  // The internal copy is consulted only when the first read gives nothing. Without an internal
  // folder the path would become "/device", hence the test here and again before the write.
  if (inFile.empty() && !internalFolder.empty()) inFile = FileUtil::ReadFileByPath(internalFile);
  if (!id.empty() && id == inFile) return id;

  if (id.empty() || !inFile.empty()) {
    // The seed is never empty, so md5() does not take its branch for empty text, and the id cannot
    // come out blank.
    id = md5(RandomString(kDeviceSeedLetters, true));
    preferences.SetString(kDevicePreference, id);
  }
  FileUtil::WriteFile(kDeviceFile, id);
  if (!internalFolder.empty()) FileUtil::WriteFileByPath(internalFile, id);
  return id;
}

std::string Tools::GetPermisions() {
  std::optional<std::string>& permissions = Cache().permissions;
  // AskOnce fills the same optional that the return below dereferences, so this call must stay
  // even if the logging goes. The answer is logged once, when it is first fetched.
  if (!permissions) Log::i("GetPermisions", AskOnce(permissions, &AndroidJavaClassMgr::GetPermisions));
  return *permissions;
}

void Tools::RequestPermissions(const std::string& permissions) {
  if (!permissions.empty()) Bridge().RequestPermissions(permissions);
}

bool Tools::IsNotificationOpen() { return Bridge().IsMessageNotificationServiceOpen(); }
void Tools::OpenNotificationSetting() { Bridge().OpenNotification(); }
void Tools::InitSelfCrash() { Bridge().InitSelfCrash(); }
void Tools::TestCrash() { Bridge().TestCrash(); }
void Tools::ExitGame() { Bridge().ExitGame(); }
void Tools::ReStart() { Bridge().ReStart(); }
void Tools::CopyToClipboard(const std::string& input) { Bridge().CopyTextToClipboard(input); }
int Tools::GetDiskFreeSpace() { return KelvoExtensions::ToInt(Bridge().GetFreeSpace()); }
int Tools::GameTotalTime() { return QuorVia::Core::UserData::GetData().gameTotalTime; }

bool Tools::isAppInstalled(const std::string& packageName) {
  const bool installed = Bridge().isAppInstalled(packageName);
  Log::i((installed ? "安装了" : "未安装") + packageName);
  return installed;
}

void Tools::ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                            const std::string& sTwoBtn, engine::Action btnOneCall, engine::Action btnTwoCall) {
  // The handler is set before the alert is shown, so that an answer finds it in place. There is
  // one slot on the shared QSDK instance: a second alert replaces the actions of the first, even
  // if that one is still open. An answer other than "1" or "2" runs neither action.
  QSDK::Instance()->OnAlertCallBack = [first = std::move(btnOneCall),
                                       second = std::move(btnTwoCall)](const std::string& answer) {
    if (answer == "1") engine::Call(first);
    if (answer == "2") engine::Call(second);
  };
  Bridge().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

}  // namespace Q_SDK
