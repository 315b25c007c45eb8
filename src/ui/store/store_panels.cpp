/*
 * Opens the store's panels by rebuilding their items, and points a marker at an item of the free
 * panel. A marker goes away after three seconds, or sooner when HideAll sends an event that every
 * started StoreFreeWeakGuide listens to. The timer has one key, shared by all the markers.
 */
#include "ui/store/store_panels.h"

#include "core/delay_call_action.h"
#include "engine/scene/types.h"
#include "sdk/event_center.h"

namespace {

constexpr const char* kHideEvent = "HideStoreWeakGuide";
constexpr const char* kAutoHide = "AutoHideWeakGuide";
constexpr float kPointingSeconds = 3;

}  // namespace

void StorePanel::Open() {
  for (const auto& item : items_) item->Open();
}

void StoreHpPanel::Describe(engine::Type<StoreHpPanel>& type) {
  // The list belongs to StorePanel, but each panel binds it under a field name of its own.
  type.Field("m_StoreHpItem", &StoreHpPanel::items_);
  type.Field("m_GuideFreeItem", &StoreHpPanel::m_GuideFreeItem);
}

void StoreGoldPanel::Describe(engine::Type<StoreGoldPanel>& type) {
  type.Field("m_StoreGoldItem", &StoreGoldPanel::items_);
}

void StoreTipPanel::Describe(engine::Type<StoreTipPanel>& type) {
  type.Field("m_StoreTipItem", &StoreTipPanel::items_);
}

void StoreTicketsPanel::Describe(engine::Type<StoreTicketsPanel>& type) {
  type.Field("m_TicketsTipItem", &StoreTicketsPanel::items_);
  type.Field("m_TipObj", &StoreTicketsPanel::m_TipObj);
  type.Handler("Btn_TipClick", &StoreTicketsPanel::Btn_TipClick);
}

void StoreTicketsPanel::Btn_TipClick() { m_TipObj->SetActive(true); }

void StoreFreePanel::Describe(engine::Type<StoreFreePanel>& type) { type.Field("m_FreeItem", &StoreFreePanel::items_); }

void StoreFreePanel::ShowType(int tab) {
  // The tab serves as the index, so tab 2 needs the tip item third in the list. Other numbers do
  // nothing.
  if (tab >= kHpTab && tab <= kTicketTab) items_.at(tab)->Get<StoreFreeWeakGuide>()->ShowWeakGuide();
}

void StoreFreeWeakGuide::Describe(engine::Type<StoreFreeWeakGuide>& type) {
  type.Field("m_WeakGuide", &StoreFreeWeakGuide::m_WeakGuide);
}

void StoreFreeWeakGuide::HideAll() { Q_SDK::EventCenter::SendEvent(kHideEvent); }

void StoreFreeWeakGuide::Start() {
  Q_SDK::EventCenter::AddEvent(this, kHideEvent, [this](const std::any&) { HideWeakGuide(); });
}

// The handler holds this, so it must not outlive the component.
void StoreFreeWeakGuide::OnDestroy() { Q_SDK::EventCenter::RemoveEvent(this); }

void StoreFreeWeakGuide::ShowWeakGuide() {
  m_WeakGuide->SetActive(true);
  DelayCallAction::Instance()->AddCoroutine(
      kAutoHide, DelayCallAction::Delay(kPointingSeconds, Guard([this] { m_WeakGuide->SetActive(false); })));
}

void StoreFreeWeakGuide::HideWeakGuide() {
  // Without this, a marker shown at 0 s, hidden at 1 s and shown again at 2 s would vanish at 3 s
  // instead of 5 s.
  DelayCallAction::Instance()->RemoveCoroutine(kAutoHide);
  m_WeakGuide->SetActive(false);
}
