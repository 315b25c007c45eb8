#pragma once

#include <vector>

#include "ui/store/store_tab.h"
#include "ui/window_manager.h"

class StoreFreePanel;

// Four tabs, or on the free channel one panel of videos. Opening it picks no good: follow with OpenType.
class Window_Store : public Window<Window_Store, WindowName::Window_Store> {
 public:
  static void Describe(engine::Type<Window_Store>& type);
  // OpenWindow, then OpenType.
  static void OpenOn(StoreTab tab);

  void Start() override;
  void Open() override;
  void Close() override;

  void OpenType(int tab);
  void Toggle_Sel(int tab);
  // The low-HP tutorial gives one pack away.
  void SetGuideBuyFree();
  void BackSetGuideBuyFree();

  void Btn_ToggleClick(int tab);
  void Btn_OpenAppraise();

  engine::Ref<engine::Text> m_GoldCount;
  engine::Ref<engine::Node> m_BuyHPPanel;
  engine::Ref<engine::Node> m_BuyGoldPanel;
  engine::Ref<engine::Node> m_BuyTipPanel;
  engine::Ref<engine::Node> m_BuyTicketPanel;
  engine::Ref<StoreFreePanel> m_FreePanel;
  std::vector<engine::Ref<engine::Button>> m_Toggle;  // each with a child "Highlight"
  engine::Ref<engine::Node> m_AppraiseObj;
  engine::Ref<engine::Node> m_FreeGo;
  engine::Ref<engine::Node> m_OtherGo;
  int toggleIndex = -1;
};
