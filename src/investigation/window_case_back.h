#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "missions/scene_switches.h"
#include "ui/window_manager.h"

// The case review: replays a finished chapter in a save slot of its own.
class Window_CaseBack : public Window<Window_CaseBack, WindowName::Window_CaseBack> {
 public:
  static void Describe(engine::Type<Window_CaseBack>& type);
  // `mission` counts from 1.
  static void DelCaseBackData(int mission);

  void Open() override;

  void Btn_ItemClick(int index);
  void Btn_GoMission();
  void Btn_GonoMission();
  void Btn_ReGoMission();
  void Btn_ShowDebugPanel() {}

  ImageList m_Btuttons;  // Each has the children "Image", a lock mark, and "Selected".
  ImageList m_HeadImags;
  engine::Ref<engine::Node> m_RightObj;
  engine::Ref<engine::Node> m_UnLockText;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_ContextText;
  engine::Ref<engine::Node> m_GoOnSelObj;
  int selIndex = 0;
};
