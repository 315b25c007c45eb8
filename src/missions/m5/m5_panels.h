#pragma once

#include "missions/mission_panels.h"
#include "missions/start_anim.h"

class M5Role1DiePanel : public M5PanelBase {};
class M5StartAnimPanel : public M5PanelBase {};

class M5StartAnim : public M6StartAnim {
 public:
  M5StartAnim();

  void Btn_Click() override;
};

// The first half of the case. Its last clue sends the player back to the office.
class M5HospitalPanel : public M5PanelBase {
 public:
  void Awake() override;
  void Open() override;
  void ClueGet();
  static bool IsRoomClueGetAll();

 private:
  void Leave();
};

// The laboratory's hall. Until the hospital has been searched it only leads there.
class M5MainPanel : public M5PanelBase {
 public:
  static void Describe(engine::Type<M5MainPanel>& type);

  void Awake() override;
  void Open() override;
  // Has the inspector sum up the side room, once.
  void ClueGet();
  static bool IsRoomClueGetAll();

  engine::Ref<M5HospitalPanel> m_M5HospitalPanel;
  engine::Ref<M5StartAnimPanel> m_StartAnimPanel;
};
