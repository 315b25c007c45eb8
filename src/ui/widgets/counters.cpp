/*
 * Keeps a text label in step with an amount the player holds. Each widget redraws when it is
 * enabled and when its notification arrives, and the virtual Label supplies the text. The
 * subclasses pass a good and a notification to the base, and bind the shared label_ under their
 * own field names. The health widget also adds a maximum to its text and polls a countdown from
 * Update.
 */
#include "ui/widgets/counters.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "sdk/game_tools.h"
#include "ui/sound_manager.h"
#include "ui/store/goods.h"
#include "ui/store/window_store.h"

void CounterItem::Awake() {
  NotificationCenter::Instance().addObserver([this] { Refresh(); }, this, change_);
}

void CounterItem::Start() {
  auto* button = Get<engine::Button>();
  if (!button) return;
  button->onClick.AddListener([tab = good_] {
    SoundManager::PlayClick();
    Window_Store::OpenOn(tab);
  });
}

std::string CounterItem::Label() const { return std::to_string(goods::Held(good_)); }

void CounterItem::Refresh() { label_->SetText(Label()); }

void HpItem::Describe(engine::Type<HpItem>& type) {
  type.Field("m_Text", &HpItem::label_);
  type.Field("m_TimeText", &HpItem::m_TimeText);
  type.Field("m_TimeObj", &HpItem::m_TimeObj);
}

std::string HpItem::Label() const { return CounterItem::Label() + "/" + std::to_string(GameDataManager::maxHp); }

void HpItem::Update() {
  using Quorvia::SDK::Tools;
  if (!m_TimeObj) return;
  // The timer starts at 0, so the first Update draws at once. After that the countdown is redrawn
  // about once a second instead of on each frame.
  OnceTimer -= engine::DeltaTime();
  if (OnceTimer > 0) return;
  OnceTimer = 1;
  const bool recovering = GameDataManager::HP() < GameDataManager::maxHp;
  m_TimeObj->SetActive(recovering);
  if (recovering) m_TimeText->SetText(Tools::FormatTime(GameDataManager::Instance().mfOverTime - Tools::Timestamp()));
}

void GoldItem::Describe(engine::Type<GoldItem>& type) { type.Field("m_GlodText", &GoldItem::label_); }

void TipItem::Describe(engine::Type<TipItem>& type) { type.Field("m_TipNumText", &TipItem::label_); }

void TicketsItem::Describe(engine::Type<TicketsItem>& type) { type.Field("m_TipNumText", &TicketsItem::label_); }
