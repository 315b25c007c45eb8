#pragma once

#include <string>
#include <vector>

#include "missions/mission_panels.h"

// The top floor's corridor, from which every other room is entered.
class M3Corridor : public M3PanleBase {
 public:
  static void Describe(engine::Type<M3Corridor>& type);

  void Open() override;
  void Btn_Back();

  engine::Ref<engine::Node> m_Rain;  // The forecourt's, which need not fall while it is out of sight.
};

// A room off the corridor.
class M3Room : public M3PanleBase {
 protected:
  // Opens it, saves `key` as visited and reports how far the player has come.
  void Enter(const std::string& key, int userLevel);
};

// Lily's room. There is no way out until it has been searched.
class M3SuperWard : public M3Room {
 public:
  static void Describe(engine::Type<M3SuperWard>& type);
  static bool IsSuperWardClueGetAll();

  void Awake() override;
  void Init() override;
  void Open() override;

  engine::Ref<engine::Node> m_GoRoomA_Obj;
  engine::Ref<engine::Node> m_Back_Obj;
  std::vector<engine::Ref<PanelBase>> m_Panels;  // The closer views, left when the search is over.

 private:
  void CheckClues();
  void ShowWaysOut();
  void LeaveViews();
};

class M3_A_Ward : public M3Room {
 public:
  using M3Room::Btn_Open;

  void Open() override;
  void Btn_Open() override;
};

class M3Infirmary : public M3Room {
 public:
  void Open() override;
};

class M3Roof : public M3Room {
 public:
  using M3Room::Btn_Close;

  void Open() override;
  void Btn_Close() override;
};
