/*
 * Shows the free analysis places out of the total, redrawn on each RefreshAnalyzeQueue
 * notification.
 */
#include "investigation/analysis/analyze_queue_item.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/inquiry_support.h"

void AnalyzeQueueItem::Describe(engine::Type<AnalyzeQueueItem>& type) {
  type.Field("m_Text", &AnalyzeQueueItem::m_Text);
  type.Handler("Btn_OnClick", &AnalyzeQueueItem::Btn_OnClick);
}

void AnalyzeQueueItem::OnConstructed() {
  inquiry::Observe(this, NotificationName::RefreshAnalyzeQueue, [this] { OnNotify(); });
}

void AnalyzeQueueItem::OnDestroy() { inquiry::StopObserving(this); }

// Free places come first: with 3 places and 1 analysis running the text is "2/3". Awake calls this
// too, so the label is filled before the first notification.
void AnalyzeQueueItem::OnNotify() {
  const int places = GameDataManager::MaxAnalyzeQueue();
  m_Text->SetText(std::to_string(places - GameDataManager::GetAnalyzeingCount()) + "/" + std::to_string(places));
}
