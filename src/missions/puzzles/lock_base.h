#pragma once

#include <string>
#include <vector>

#include "missions/pop_base.h"
#include "missions/scene_switches.h"

// A puzzle in a pop-up. Only that it was solved is saved; an unsolved one starts afresh with its mission.
class LockBase : public BagPopBase, public SceneSwitches {
 public:
  static void Describe(engine::Type<LockBase>& type);

  void Init(const std::vector<std::string>& itemName) override;
  // Shows it solved, without saving or animating.
  virtual void OpenInit();
  // Makes it playable.
  virtual void CloseInit();
  virtual void LockOpen();
  virtual void Btn_TriggerClick(int /*index*/) {}

  std::string m_OpreationName;
  bool m_CompleteClose = false;
  ImageList m_Triggers;  // Trigger j calls Btn_TriggerClick(j).
  ImageList m_HideImages;
  ImageList m_ShowImages;
  bool m_LockOpend = false;

 protected:
  static constexpr float kMoveTime = 0.1F;

  // For a lock that opens only when its last move has been shown: no further tap may undo the solution.
  void FreezeTriggers();

 private:
  void ShowOpened();
};
