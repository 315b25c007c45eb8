#pragma once

#include "missions/panel_base.h"
#include "missions/scene_switches.h"

// The street. Its tips mark the doors that the story has opened so far.
class M1MainPanel : public PanelBase {
 public:
  static void Describe(engine::Type<M1MainPanel>& type);

  void Init() override;
  void Open() override;
  void ChatEndCall(const std::string& ChatID);
  void DelayRun();
  void ShowStTip(int index);
  void Btn_StreetTouch();

  NodeList m_StObj;
};
