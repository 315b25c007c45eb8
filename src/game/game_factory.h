#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/records/clue.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class Window_Chat;

// The rules that several subsystems share. Every callback may be empty.
class GameFactory {
 public:
  // Takes the id of the last paragraph played, which after a follow-up call is the call's.
  using ChatCallback = std::function<void(const std::string&)>;
  using ResultCallback = std::function<void(bool)>;

  struct State {
    int unLockRoleIndex = 0;
    std::int64_t showTime = 0;
    float waitTime = 5;
    float interstitialAdWaitTime = 600;
    bool isInterstitialWaitTimeOK = false;
    std::vector<std::weak_ptr<const bool>> talksAhead;
  };
  static State& Statics();

  // Stands for a dialogue, its grants or a tutorial step that is on its way. While one is held the low-energy
  // tutorial waits, so that neither is played over the other. Copies share the hold, which ends at Release or with
  // the last copy.
  class TalkAhead {
   public:
    static TalkAhead Hold();
    void Release() const;

   private:
    std::shared_ptr<bool> held_;
  };
  // The action carries a hold until it has run or been dropped: for a timer or a tween whose end leads to one.
  static engine::Action Ahead(engine::Action then);
  // Something above is held, or a room that is fading in is about to start its own talk.
  static bool IsTalkAhead();

  // Null, with the callback already called, when the paragraph has no lines.
  static Window_Chat* StartChat(const std::string& paragraph_id, ChatCallback finished = {}, bool save = true);
  // Does nothing, and never calls back, when the id is empty or the paragraph has been watched.
  static void CanStartChat(const std::string& paragraph_id, ChatCallback finished = {});
  // Grants what a finished paragraph lists, one pop-up at a time.
  static void ChatEndCall(const std::string& paragraph_id, ChatCallback finished);
  static void UnLockRole(const std::string& role_ids, engine::Action done);
  // Plays a clue's paragraph, unless it has been watched, and grants its guess.
  static void UnLockGuess(const std::string& paragraph_id, const std::string& guess_id, engine::Action done);
  static void AddClue(const std::string& clue_id, bool save);

  static bool CanCloseCase();
  static void ShowCompeteAnalyze(const CluePtr& clue);
  static void UnLockPanelByReasonID(const std::string& reason_id);
  static void M7ShowChat();
  // The tutorial that shows where HP comes from.
  static void ShowGuideHP();

  // Never calls back when no video is ready, or when the video is closed early.
  static void ShowRewardAd(ResultCallback result);
  // Offers the point to the table of interstitials.
  static void ShowInterAd(const std::string& point, int type);
  // Shows an interstitial now, if one is ready and has cooled down.
  static void ShowInterAd(const std::string& point, ResultCallback shown);
  // Note when an interstitial was shown, and with a type also that this type has been.
  static void OnInterAdShown();
  static void OnInterAdShown(int type);
  static void ResetInterstitialAdWaitTime();
  static void SetInterstitialAdWaitTime(float seconds);
  // Counts the cool-down; once a frame.
  static void Update();

  static void OpenLink();
  static void OpenPCHomeLink();

  static void ChangeImageSprite(const std::string& bundle, engine::Image* image, const std::string& sprite);
  // The element's centre on the root canvas.
  static engine::Vec2 UIPointConvert(const engine::Node* element);
};
