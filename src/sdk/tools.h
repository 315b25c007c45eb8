#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "engine/runtime.h"
#include "sdk/channel_id.h"

namespace Q_SDK {

enum class CipherMode { ECB, CBC };

struct PrivacyData {
  std::string Title = "title";
  std::string Content = "content";
  std::map<std::string, std::string> Protocols;
  std::string BtnText = "OK";
};

// The SDK's static helpers. The game's own clock and countdown texts are in sdk/game_tools.h.
class Tools {
 public:
  // The channel is detected on first use.
  static int GetChannelID();
  static std::string GetChannelStr();
  static void GetChannel();
  static void SetChannelID(ChannelID channel);
  static bool IsGooglePlayOrIOS();
  static bool IsShowLuckyBtn();
  static bool IsDev();
  // The device's language, in either script.
  static bool IsChinese();

  // The trusted clock, in Unix seconds. Until IsGetServerTime it goes by the device's clock at start-up.
  static std::int64_t GetNowTimeStamp();
  static std::int64_t GetServerTime() { return GetNowTimeStamp(); }
  static bool IsGetServerTime();

  // 1970-01-01 for a time stamp out of range.
  static DateTime GetDateTime(std::int64_t timeStamp, bool toLocal = false);
  static std::int64_t GetTimeStamp(const DateTime& dateTime);
  static std::int64_t GetAfterTime(int hour = 1);
  // Both add the stored UTC offset.
  static std::string GetStringTime(std::int64_t offsetTime = 0);
  static std::string GetStringTime(const std::string& format);
  // Days since 1970.
  static int GetTotalDay(bool isLocal = true);
  static int GetDayFormTimeStamp(std::int64_t timestamp);
  // One second into the next day, and how long it is until then.
  static std::int64_t GetNow24TimeStamp(bool isUTC_Offset = true);
  static int GetNow24OverTimeStamp();
  static std::int64_t GetNextWeekMondayTime();
  // Days since the first call ever.
  static int InstallDay();
  // "[-][d.]hh:mm:ss"
  static std::string FormatTime(std::int64_t time);
  // "mm:ss" or "h:mm:ss", without whole days. The HMS form writes "00" for no hours.
  static std::string FormatTime1(std::int64_t value, bool isHMSFomart = false);
  static int Str2Int(std::string_view text);

  // The empty text, with a warning, for an empty one.
  static std::string md5(std::string_view source);
  // md5file, Base64Decode and the two ciphers throw std::runtime_error on a failure.
  static std::string md5file(const std::string& file);
  static std::string Base64Encode(std::string_view message);
  static std::string Base64Decode(std::string_view message);
  // Without a key, the one of the settings. Nothing for an empty text or key.
  static std::optional<std::string> AesEncrypt(std::string_view text, std::optional<std::string> key = {},
                                               CipherMode mode = CipherMode::ECB);
  static std::optional<std::string> AesDecrypt(std::string_view base64, std::optional<std::string> key = {},
                                               CipherMode mode = CipherMode::ECB);

  static std::string RandomString(int size, bool lowerCase);
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const T& item : list) shuffled.insert(shuffled.begin() + engine::RandomInt(0, std::ssize(shuffled) + 1), item);
    return shuffled;
  }
  template <class T>
  static std::vector<T> RandomSort(const std::vector<T>& array) {
    return RandomSortList(array);
  }

  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name; transparent black for anything else.
  static engine::Color GetColorHex(std::string_view color);
  static engine::Color GetColorFloat(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
  static engine::Color GetColor255(int r, int g, int b, int a = 255);

  static std::string GetAppVersion();
  static std::string GetAppVersionCode();
  static std::string GetPlatformName();
  static std::string GetKelvoBuildVersion() { return {}; }
  static std::string GetIdfa();
  // Keeps the advertising identifier that the device has sent.
  static void SetIdfa(std::string identifier);
  static std::string GetTkID();
  static std::string GetDeviceID();
  static std::string GetPermisions();
  static void RequestPermissions(const std::string& permissions);
  static bool IsNotificationOpen();
  static void OpenNotificationSetting();
  static void InitSelfCrash();
  static void TestCrash();
  static void ExitGame();
  static void ReStart();
  static void CopyToClipboard(const std::string& input);
  // In megabytes.
  static int GetDiskFreeSpace();
  static bool isAppInstalled(const std::string& packageName);
  static int GameTotalTime();
  // Replaces the actions of an alert that has not been answered yet.
  static void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                              const std::string& sTwoBtn = "", engine::Action btnOneCall = {},
                              engine::Action btnTwoCall = {});
  // Only iOS has these two.
  static void OpenRater() {}
  static void Q_UnZip(const std::string& /*sPath*/, const std::string& /*sDestination*/) {}
};

}  // namespace Q_SDK
