/*
 * Offers to finish the analysis nearest its end for gold, then runs the caller's action.
 * ShowSelPop picks the clue, and FixedUpdate keeps time and price current until the player pays or
 * the analysis ends by itself. Both ways out go through Btn_QuickcComplete, which charges whatever
 * price was last stored in speedUpAnalyzeGold.
 */
#include "investigation/analysis/quick_analy_pop.h"

#include <cmath>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/analysis/clue_rules.h"
#include "investigation/inquiry_support.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

// Lets the game's tick take the finished clue out of the queue first.
constexpr engine::Seconds kUntilPlaceIsFree{0.1F};

}  // namespace

void QuickAnalyPop::Describe(engine::Type<QuickAnalyPop>& type) {
  type.Field("m_PopTran", &QuickAnalyPop::m_PopTran);
  type.Field("m_IconImage", &QuickAnalyPop::m_IconImage);
  type.Field("m_NameText", &QuickAnalyPop::m_NameText);
  type.Field("m_TimeText", &QuickAnalyPop::m_TimeText);
  type.Field("m_NeedGoldText", &QuickAnalyPop::m_NeedGoldText);
  type.Field("m_ImageGoldIcon", &QuickAnalyPop::m_ImageGoldIcon);
  type.Field("m_FreeText", &QuickAnalyPop::m_FreeText);
  type.Handler("Btn_QuickcComplete", &QuickAnalyPop::Btn_QuickcComplete);
  type.Handler("Btn_ClosePop", &QuickAnalyPop::Btn_ClosePop);
}

void QuickAnalyPop::ShowSelPop(engine::Action action) {
  m_Action = std::move(action);
  m_ClueInfo = GameDataManager::GetAnalyzeingLeastFinishTime();
  // With no analysis running, the pop-up stays hidden and the action is not run.
  Show(this, m_ClueInfo != nullptr);
  if (!m_ClueInfo) return;
  PopIn(m_PopTran);
  SetPicture(m_IconImage, m_ClueInfo->ID);
  m_NameText->SetTextId(m_ClueInfo->NameID);
  ShowPrice();
}

void QuickAnalyPop::FixedUpdate() {
  if (m_ClueInfo && m_ClueInfo->IsAnalyze) return ShowPrice();
  // It ended by itself, perhaps while the game was suspended and the price still stood above 0.
  speedUpAnalyzeGold = 0;
  Btn_QuickcComplete();
}

void QuickAnalyPop::ShowPrice() {
  // Clamped and rounded up before use, so the label and the price rest on the same whole second:
  // 60.4 s counts as 61 and costs 1 gold, not 0.
  const float left = std::ceil(std::max(0.0F, SecondsLeft(*m_ClueInfo)));
  m_TimeText->SetText(CountdownText(left));
  speedUpAnalyzeGold = QuickFinishPrice(static_cast<std::int64_t>(left));
  m_NeedGoldText->SetText(std::to_string(speedUpAnalyzeGold));
  const bool free = speedUpAnalyzeGold == 0;
  Show(m_ImageGoldIcon, !free);
  Show(m_NeedGoldText, !free);
  Show(m_FreeText, free);
}

void QuickAnalyPop::Btn_QuickcComplete() {
  SoundManager::PlayClick();
  if (!m_ClueInfo || !PayGold(speedUpAnalyzeGold)) return;
  // A finish time of -1 puts SecondsLeft below 0, which makes the analysis due at once.
  m_ClueInfo->ReasoningFinishTime = -1;
  GameDataManager::SaveMissionClues();
  Show(this, false);
  // The action is copied, so a later ShowSelPop cannot replace it during the delay.
  Invoke(kUntilPlaceIsFree, [action = m_Action] { engine::Call(action); });
  // Free finishes are not reported as purchases.
  if (speedUpAnalyzeGold > 0) GameAnalysis::OnPurchase("加速分析_" + m_ClueInfo->ID, 1, speedUpAnalyzeGold);
}

void QuickAnalyPop::Btn_ClosePop() { ClosePopUp(this); }
