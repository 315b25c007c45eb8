#pragma once

#include "missions/mission_panels.h"

// The front of the judge's house. Once the case is closed it leads straight into the finale.
class M10MainPanel : public M10PanelBase {
 public:
  static void Describe(engine::Type<M10MainPanel>& type);

  void Open() override;
  void Btn_GoRoom();

  engine::Ref<engine::Node> m_StartAnimPanel;
};

class M10SitRoomPanel : public M10PanelBase {};
class M10BasementPanel : public M10PanelBase {};

class M10LanePanel : public M10PanelBase {
 public:
  void Open() override;
};

class M10OfficePanel : public M10PanelBase {
 public:
  void Close() override;
};
