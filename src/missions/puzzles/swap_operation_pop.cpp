/*
 * Lets the player swap pieces in pairs, with m_SelItem holding the first of the two between taps.
 * Taps arrive through the m_Action that CloseInit gives each piece, not through the triggers of
 * LockBase. After each swap CheckOk compares the slot numbers, never the positions on screen.
 */
#include "missions/puzzles/swap_operation_pop.h"

#include <algorithm>

#include "engine/scene/types.h"
#include "missions/script.h"

void SwapItem::Describe(engine::Type<SwapItem>& type) {
  type.Field("m_SelImage", &SwapItem::m_SelImage);
  type.Field("m_RightPosIndex", &SwapItem::m_RightPosIndex);
  type.Field("m_PosIndex", &SwapItem::m_PosIndex);
  type.Handler("Btn_ClickImage", &SwapItem::Btn_ClickImage);
}

void SwapItem::Btn_ClickImage() { engine::Call(m_Action, this); }

// Going through a list of one gains the check for a missing image.
void SwapItem::Select() { SetAllVisible({m_SelImage}, true); }

void SwapItem::Clear() { SetAllVisible({m_SelImage}, false); }

void SwapOperationPop::Describe(engine::Type<SwapOperationPop>& type) {
  type.Base<LockBase>();
  type.Field("m_SwapImages", &SwapOperationPop::m_SwapImages);
  type.Field("m_Poss", &SwapOperationPop::m_Poss);
}

void SwapOperationPop::OpenInit() {
  for (SwapItem* piece : m_SwapImages) piece->node()->position = m_Poss.at(piece->m_RightPosIndex);
  LockBase::OpenInit();
}

void SwapOperationPop::CloseInit() {
  LockBase::CloseInit();
  // The pieces are not placed here, so in the scene each m_PosIndex must already agree with where
  // its piece lies.
  for (SwapItem* piece : m_SwapImages) piece->m_Action = Guard([this](SwapItem* tapped) { Btn_ClickImage(tapped); });
}

void SwapOperationPop::Btn_ClickImage(SwapItem* piece) {
  // Emptied up front, so that after a second tap nothing is selected, whether it swapped two
  // pieces or hit the same piece again and merely deselected it.
  SwapItem* selected = std::exchange(m_SelItem, nullptr);
  if (!selected) {
    m_SelItem = piece;
    return piece->Select();
  }
  selected->Clear();
  if (piece == selected) return;
  piece->Clear();
  std::swap(piece->node()->position, selected->node()->position);
  // Has to go along with the positions, as CheckOk sees only this index: pieces in slots 2 and 0
  // that belong in 0 and 2 are both right after one swap.
  std::swap(piece->m_PosIndex, selected->m_PosIndex);
  CheckOk();
}

bool SwapOperationPop::CheckOk() {
  const auto inPlace = [](const SwapItem* piece) { return piece->m_PosIndex == piece->m_RightPosIndex; };
  if (!std::ranges::all_of(m_SwapImages, inPlace)) return false;
  LockOpen();
  for (SwapItem* piece : m_SwapImages) piece->m_Action = {};
  script::Say("S8014");
  return true;
}
