/*
 * Keeps the board in m_MyKey, one entry per cell: a piece number, kEmpty or kBlocked. A tap finds
 * the piece in the cell, EmptyNeighbour chooses where it goes, and CellPosition turns that cell
 * into a place on screen. The start layout is a scene field, and the whole board must equal m_Key,
 * empty and blocked cells included.
 */
#include "missions/puzzles/lock_chess_move_base.h"

#include "engine/scene/types.h"
#include "engine/tween/tween.h"

void LockChessMoveBase::Describe(engine::Type<LockChessMoveBase>& type) {
  type.Base<LockBase>();
  type.Field("m_MoveTrans", &LockChessMoveBase::m_MoveTrans);
  type.Field("m_ColCount", &LockChessMoveBase::m_ColCount);
  type.Field("m_RegionPos", &LockChessMoveBase::m_RegionPos);
  type.Field("m_Distance", &LockChessMoveBase::m_Distance);
  type.Field("m_Key", &LockChessMoveBase::m_Key);
  type.Field("m_MyKey", &LockChessMoveBase::m_MyKey);
}

void LockChessMoveBase::OpenInit() {
  for (int cell = 0; cell < std::ssize(m_Key); ++cell) {
    // Both kEmpty (0) and kBlocked (-1) fail this test, so only real pieces are placed.
    if (m_Key[cell] > kEmpty) m_MoveTrans.at(m_Key[cell] - 1)->position = CellPosition(cell);
  }
  LockBase::OpenInit();
}

void LockChessMoveBase::Btn_TriggerClick(int index) {
  const int piece = m_MyKey.at(index);
  if (piece == kEmpty || piece == kBlocked) return;
  const std::optional<int> target = EmptyNeighbour(index);
  if (!target) return;
  engine::tween::Move(m_MoveTrans.at(piece - 1), CellPosition(*target), kMoveTime);
  std::swap(m_MyKey[index], m_MyKey[*target]);
  // The board is updated at once, so the lock can open while the last piece is still sliding.
  if (m_MyKey == m_Key) LockOpen();
}

std::optional<int> LockChessMoveBase::EmptyNeighbour(int cell) const {
  struct Step {
    int across, down;
  };
  // The order decides when several neighbours are empty: right, left, up, the upper diagonals,
  // down, then the lower diagonals.
  constexpr Step kPreferred[] = {{1, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}};
  for (const auto [across, down] : kPreferred) {
    // The column is checked apart from the index, which alone would run on into the next row: with
    // 3 columns, a step right from cell 2 gives index 3, but column 3 is outside the grid.
    const int column = cell % m_ColCount + across;
    const int neighbour = cell + down * m_ColCount + across;
    const bool inGrid = column >= 0 && column < m_ColCount && neighbour >= 0 && neighbour < std::ssize(m_MyKey);
    if (inGrid && m_MyKey[neighbour] == kEmpty) return neighbour;
  }
  return std::nullopt;
}

engine::Vec2 LockChessMoveBase::CellPosition(int cell) const {
  const int row = cell / m_ColCount;
  // Rows go down as y falls: with 2 columns, cell 3 is column 1, row 1, one distance right of and
  // one below m_RegionPos.
  return m_RegionPos + m_Distance * engine::Vec2{static_cast<float>(cell % m_ColCount), -static_cast<float>(row)};
}
