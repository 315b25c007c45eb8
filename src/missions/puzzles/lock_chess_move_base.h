#pragma once

#include <optional>
#include <vector>

#include "missions/puzzles/lock_base.h"

// Sliding blocks. Trigger j is cell j, row by row; a tapped piece moves to an empty neighbour, diagonals included.
class LockChessMoveBase : public LockBase {
 public:
  static constexpr int kEmpty = 0;
  static constexpr int kBlocked = -1;

  static void Describe(engine::Type<LockChessMoveBase>& type);

  void OpenInit() override;
  void Btn_TriggerClick(int index) override;

  // Where the piece in that cell would go.
  std::optional<int> EmptyNeighbour(int cell) const;
  engine::Vec2 CellPosition(int cell) const;

  NodeList m_MoveTrans;  // Piece n is element n - 1.
  int m_ColCount = 2;
  engine::Vec2 m_RegionPos;  // Of cell 0.
  engine::Vec2 m_Distance;   // Across and down.
  std::vector<int> m_Key;
  std::vector<int> m_MyKey;
};
