/*
 * Fixed strings and one number, known at compile time and used without an instance; the store page
 * address comes from a call.
 */
#pragma once

#include <string>

struct AppConst {
  static constexpr const char* CluesTag = "Clues";
  static constexpr const char* ConclusionTag = "Conclusions";
  static constexpr const char* AskChsTag = "AskChs";
  static constexpr const char* WatchChatTag = "WatchChat";
  static constexpr const char* RewardPlacement = "rewardedVideo";
  static constexpr int NormalAdCd = 180;

  // The game's store page, from the settings.
  static std::string LikeUrl();
};
