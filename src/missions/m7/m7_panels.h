#pragma once

#include "engine/ui/image.h"
#include "missions/mission_panels.h"

class M7AltarPanel : public M7PanelBase {};
class M7CarPanel : public M7PanelBase {};
class M7SBagPanel : public M7PanelBase {};
class M7StartAnimPanel : public M7PanelBase {};
class M7TentLeftPanel : public M7PanelBase {};
class M7TentRightPanel : public M7PanelBase {};

// The gate of the hermitage.
class M7MainPanel : public M7PanelBase {
 public:
  static void Describe(engine::Type<M7MainPanel>& type);

  void Open() override;
  // For a way that is not open yet.
  void Btn_Tip();

  engine::Ref<engine::Node> m_StartAnimPanel;
};

class M7PrayerRoomPanel : public M7PanelBase {
 public:
  using M7PanelBase::Btn_Close;
  void Btn_Close() override;
};

class M7BedRoomPanel : public M7PanelBase {
 public:
  static void Describe(engine::Type<M7BedRoomPanel>& type);

  void Btn_CloseClick() { Btn_Close(); }
};

class M7CorpsePanel : public M7PanelBase {
 public:
  static void Describe(engine::Type<M7CorpsePanel>& type);

  void Init() override;
  // Leaves, and has the body carried out.
  void Btn_CloseClick();

  NodeList m_OutMoveShowObjs;
  engine::Ref<M7BedRoomPanel> m_BedRoomPanel;

 private:
  void OpenUpBedRoom();
};

class M7BasementPanel : public M7PanelBase {
 public:
  void Open() override;
};

// Whether the grave is open rests on the paragraph that leads into the digging, so it has no key of its own.
class M7GravePanel : public M7PanelBase {
 public:
  static void Describe(engine::Type<M7GravePanel>& type);

  void Open() override;
  // The mound's button.
  void Btn_Open1728();

  engine::Ref<engine::CanvasGroup> m_CanvasGroupOpen;
  engine::Ref<engine::Image> m_imge;  // The mound.
  engine::Ref<engine::Image> m_Shovel;

 private:
  void Dig();
  void Uncover();
  void ShowOpened();
};

// The note that tells how to find the cellar's number.
class M7MimaSay : public engine::Component {
 public:
  static void Describe(engine::Type<M7MimaSay>& type);

  void Btn_TextSay();
};
