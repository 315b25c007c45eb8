/*
 * Runs a five-second countdown on a card and tells one callback, at closing, whether it reached
 * its end. Open draws the first state, Update lowers left_ each frame, and Btn_Close judges by the
 * same left_: at zero or below, the ad counts as watched.
 */
#include "local/house_ad_card.h"

#include <cmath>

#include "engine/bundles/bundle.h"
#include "engine/runtime.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"

namespace local {

void HouseAdCard::Describe(engine::Type<HouseAdCard>& type) {
  type.Field("m_Seconds", &HouseAdCard::m_Seconds);
  type.Field("m_Dial", &HouseAdCard::m_Dial);
  type.Field("m_Done", &HouseAdCard::m_Done);
  type.Field("m_Status", &HouseAdCard::m_Status);
  type.Handler("Btn_Close", &HouseAdCard::Btn_Close);
}

HouseAdCard* HouseAdCard::Open(bool rewarded, std::function<void(bool)> closed) {
  const engine::Node* root = engine::Instantiate(engine::LoadResource<engine::Template>("Ads/HouseAd"));
  HouseAdCard* card = root ? root->Get<HouseAdCard>() : nullptr;
  if (!card) return nullptr;
  card->rewarded_ = rewarded;
  card->closed_ = std::move(closed);
  card->m_Status->SetTextId(rewarded ? "Ad_WatchToEarn" : "Ad_BackShortly");
  card->ShowCountdown();
  return card;
}

void HouseAdCard::Btn_Close() {
  node()->SetActive(false);
  engine::Destroy(node());
  engine::Call(std::exchange(closed_, nullptr), left_ <= 0);
}

void HouseAdCard::Update() {
  // Stopping here lets the final text be set just once, in the frame that crosses zero.
  if (left_ <= 0) return;
  left_ -= engine::UnscaledDeltaTime();
  ShowCountdown();
  if (left_ <= 0) m_Status->SetTextId(rewarded_ ? "Ad_Earned" : "Ad_Over");
}

void HouseAdCard::ShowCountdown() {
  // Rounding up shows 4.2 as "5" and keeps "1" until the end.
  m_Seconds->SetText(left_ > 0 ? std::to_string(static_cast<int>(std::ceil(left_))) : "");
  // With 2 of 5 seconds left the dial stands at 0.6. The last frame can take left_ below zero,
  // hence the cap.
  m_Dial->fillAmount = std::min(1 - left_ / kSeconds, 1.0F);
  m_Done->SetActive(left_ <= 0);
}

}  // namespace local
