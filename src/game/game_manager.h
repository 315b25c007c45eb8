#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_channel.h"

// Starts the game and carries it through its life: bundles, the trusted time, missions, going to the background.
// The other managers add themselves to its node.
class GameManager : public engine::Component {
 public:
  static void Describe(engine::Type<GameManager>& type);
  // Throws before the scene's manager has woken.
  static GameManager& Instance();
  static bool Exists();

  GameChannel m_GameChannel = GameChannel::None;
  std::vector<DefaultValue> config;
  bool LoadAssetBundlOk = false;
  bool IsGameStart = false;  // A mission is being played; false in the hub.
  bool IsGetServerTime = false;
  bool isAppraiseing = false;  // The player has left to rate the game.
  std::int64_t outTime = 0;    // When they left.

  // The second stage of start-up, once the fixed bundles are there.
  void Init();
  // Waits, once more, for the trusted time and applies it.
  void GetServerTime();
  void ServerBackInfo(std::int64_t now);
  DefaultValue GetDefaultValue(GameChannel channel) const;

  void StartMission(int mission_index, engine::Action shown = {}, bool isCaseBack = false);
  void BackToStart();
  void GameTimeScale(float scale);

  void SendLocalNotification();
  void CleanNotification();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine LoadBundles();
  engine::Routine WaitForTime();
  void ShowMission();
  void PayRatingReward();
};
