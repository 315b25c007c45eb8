#pragma once

#include <string>

#include "engine/engine.h"

class DetectiveRoomPanel;

// The way into the office, through black.
class InitPanel : public engine::Component {
 public:
  static void Describe(engine::Type<InitPanel>& type);
  static InitPanel* Instance();

  // Leads to the opening narrative on the very first start. `call` runs behind the black, on which `text` is shown.
  void ShowPanel(engine::Action call, const std::string& text = {});
  void GoNext(engine::Action call = {});

  void Awake() override;

  engine::Ref<DetectiveRoomPanel> m_DetectivePanel;
  engine::Ref<engine::Node> m_StartM1Panel;

 private:
  void GoDetectivePanel(engine::Action call);
  void RevealHub(float seconds);

  std::string m_StrText;
};
