#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "missions/mission_panels.h"

// The owner's office, with the screen of the cellar's camera.
class M9OfficePanel : public M9PanelBase {
 public:
  static void Describe(engine::Type<M9OfficePanel>& type);

  void Open() override;
  void Btn_CameraClick();
  void Btn_ClosePanel();
  // The tape has run back: says so, once, after the words of its rewinding if they are still due, and clears the
  // screen.
  void FinishRewinding();

  engine::Ref<engine::Node> m_VideoGo;  // The snow that covers the screen until then.
};

// The yard of the ice works.
class M9MainPanel : public M9PanelBase {
 public:
  static void Describe(engine::Type<M9MainPanel>& type);

  void Open() override;
  void Btn_OpenOffice();

  engine::Ref<M9OfficePanel> m_officePanel;
  engine::Ref<engine::Node> m_StartAnimPanel;
};

class M9IceCellarOutPanel : public M9PanelBase {
 public:
  static void Describe(engine::Type<M9IceCellarOutPanel>& type);

  void Open() override;
  void Btn_ClickChat(const std::string& id);
};

// The alarm drives everyone out of the first visit, so the search is made on the second.
class M9IceCellarPanel : public M9PanelBase {
 public:
  static void Describe(engine::Type<M9IceCellarPanel>& type);

  void Init() override;
  void Open() override;
  void ChatEnd() override;
  void Btn_ClickChat(const std::string& id);

  // The marks that lead back here from the other rooms.
  engine::Ref<engine::Node> m_OutTipGo;
  engine::Ref<engine::Node> m_TipGo2;
  engine::Ref<engine::Node> m_TipGo3;
  engine::Ref<engine::Animation> m_BlockSlide;

 private:
  void HideTips();
  void SlideBlockIfPushed();
};
