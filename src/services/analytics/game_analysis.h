#pragma once

#include <optional>
#include <string>

#include "services/analytics/event_parameters.h"

// How the game reports play to analytics, and where save points turn into interstitials.
class GameAnalysis {
 public:
  // Shows an interstitial, once for good, when the tutorial is over and the key is a listed point.
  static void SetPoint(const std::string& key);
  static void ShowInterAd(const std::string& key);

  // Milestones, each reported once. Mission ids are "1001" to "1010".
  static void SetUserLevel(int level);
  static void OnBegin(const std::string& missionId);
  static void onCompleted(const std::string& missionId);

  // Cases.
  static void StartCloseCase(const std::string& ID);
  static void CloseCaseFilad(const std::string& FlowID);
  static void StartVerify(const std::string& GuessID);
  static void VerifyError(const std::optional<EventParameters>& dic);
  static void OpenCaseBack(int mission);

  // Ads and what they earned.
  static void OnVideoEvent(const std::string& value);
  static void VideoGetTip();
  static void VideoGetTicket();
  static void VideoHp();
  static void VideoGold();
  static void VideoSpeedUpAnalyze(const std::string& ID);
  static void VideoGo();
  static void VideoGuessReason();
  static void OnInterAdEvent(const std::string& value);
  static void InterAd(const std::string& point);
  static void PlayAdNameEvent(const std::string& ADname);

  // Around the game.
  static void OpenMoreGame();
  static void ClickMoreGame(int index);
  static void NotificationPlayEvent(const std::string& ID);
  static void NetWorkError();
  static void ConnectError();
  static void ConnectOK();
  static void SaveDataError(const std::string& fileName);
  static void SignInGet(int type, int num);
  static void Umeng_Event(const std::string& eventId);

  // No service in this build takes these.
  static void Init() {}
  static void SetAccount() {}
  static void CheckGoldNum() {}
  static void OnPurchase(const std::string& /*item*/, int /*itemNumber*/, int /*priceInVirtualCurrency*/) {}
  static void OnUse(const std::string& /*item*/, int /*itemNumber*/) {}
};
