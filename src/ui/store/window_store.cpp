/*
 * Shows the store in one of two layouts, chosen by the game channel. OpenType is the common way in
 * for OpenOn and the tab buttons: the free layout rebuilds its single panel and points at the good
 * asked for, while the other goes on to Toggle_Sel, which opens one of four panels and lights its
 * button.
 */
#include "ui/store/window_store.h"

#include <array>

#include "engine/scene/types.h"
#include "game/game_manager.h"
#include "ui/sound_manager.h"
#include "ui/store/store_panels.h"
#include "ui/windows/window_appraise.h"

namespace {

bool IsFreeLayout() { return GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free; }

}  // namespace

void Window_Store::Describe(engine::Type<Window_Store>& type) {
  type.Base<WindowBase>();
  type.Field("m_GoldCount", &Window_Store::m_GoldCount);
  type.Field("m_BuyHPPanel", &Window_Store::m_BuyHPPanel);
  type.Field("m_BuyGoldPanel", &Window_Store::m_BuyGoldPanel);
  type.Field("m_BuyTipPanel", &Window_Store::m_BuyTipPanel);
  type.Field("m_BuyTicketPanel", &Window_Store::m_BuyTicketPanel);
  type.Field("m_FreePanel", &Window_Store::m_FreePanel);
  type.Field("m_Toggle", &Window_Store::m_Toggle);
  type.Field("m_AppraiseObj", &Window_Store::m_AppraiseObj);
  type.Field("m_FreeGo", &Window_Store::m_FreeGo);
  type.Field("m_OtherGo", &Window_Store::m_OtherGo);
  type.Handler("Btn_ToggleClick", &Window_Store::Btn_ToggleClick);
  type.Handler("Btn_OpenAppraise", &Window_Store::Btn_OpenAppraise);
}

void Window_Store::OpenOn(StoreTab tab) {
  if (Window_Store* store = OpenWindow()) store->OpenType(tab);
}

void Window_Store::Start() {
  m_FreeGo->SetActive(IsFreeLayout());
  m_OtherGo->SetActive(!IsFreeLayout());
}

void Window_Store::Open() {
  WindowBase::Open();
  m_AppraiseObj->SetActive(false);
}

void Window_Store::Close() {
  WindowBase::Close();
  // Takes down a marker that is still showing, along with its timer.
  StoreFreeWeakGuide::HideAll();
}

void Window_Store::OpenType(int tab) {
  if (IsFreeLayout()) {
    m_FreePanel->Open();  // the language may have changed
    m_FreePanel->ShowType(tab);
    return;
  }
  // Makes Toggle_Sel see a change even when the same tab is asked for again, so its texts are
  // rebuilt.
  toggleIndex = -1;
  Toggle_Sel(tab);
}

void Window_Store::Toggle_Sel(int tab) {
  // Must keep the order of StoreTab, since the tab is the index.
  const std::array<engine::Node*, 4> panels{m_BuyHPPanel, m_BuyGoldPanel, m_BuyTipPanel, m_BuyTicketPanel};
  if (tab != toggleIndex && tab >= 0 && tab < std::ssize(panels)) {
    panels[tab]->Get<StorePanel>()->Open();
    for (engine::Node* panel : panels) panel->SetActive(panel == panels[tab]);
  }
  // A tab out of range, such as 7, leaves the panels as they are but is still stored, and with
  // four buttons it clears every highlight.
  toggleIndex = tab;
  for (int i = 0; i < std::ssize(m_Toggle); ++i) {
    m_Toggle[i]->node()->Find("Highlight")->Get<engine::Image>()->color.a = i == tab ? 1 : 0;
  }
}

// The pack stays free until BackSetGuideBuyFree restores its price.
void Window_Store::SetGuideBuyFree() { m_BuyHPPanel->Get<StoreHpPanel>()->m_GuideFreeItem->SetFree(true); }

void Window_Store::BackSetGuideBuyFree() { m_BuyHPPanel->Get<StoreHpPanel>()->m_GuideFreeItem->SetFree(false); }

void Window_Store::Btn_ToggleClick(int tab) {
  SoundManager::PlayClick();
  OpenType(tab);
}

void Window_Store::Btn_OpenAppraise() { Window_Appraise::OpenWindow(); }
