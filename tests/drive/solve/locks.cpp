/*
 * Works out the next tap on a lock from its present state and its key, so no plan is kept between
 * calls. WorkLock hands over to WorkLockPanel when no LockBase is on screen, sends picture swaps
 * to NextPiece, and turns other locks into an index into m_Triggers.
 */
#include <algorithm>
#include <deque>

#include "drive/solve/moves.h"
#include "missions/puzzles/digit_locks.h"
#include "missions/puzzles/lock_chess_move_base.h"
#include "missions/puzzles/lock_rotate_sprite.h"
#include "missions/puzzles/swap_operation_pop.h"

namespace solve {
namespace {

constexpr int kNone = -1;
// Bounds the memory and time of the slide search; beyond it the lock counts as having no move.
constexpr std::size_t kMostBoards = 500'000;

template <class List>
int FirstDifference(const List& now, const List& wanted) {
  // For 1 2 3 against 1 5 3 this stops at index 1. Comparison ends with the shorter list, so a
  // list that is a mere beginning of the wanted one yields kNone.
  const auto differs = std::ranges::mismatch(now, wanted).in1;
  return differs == now.end() ? kNone : static_cast<int>(differs - now.begin());
}

// The first tap of a shortest solution.
int NextSlide(const LockChessMoveBase& lock) {
  // A scratch board lets EmptyNeighbour be asked about positions the real lock is not in.
  LockChessMoveBase board;
  board.m_ColCount = lock.m_ColCount;
  // Maps each board seen to the tap that began its path, and so doubles as the visited set. The
  // starting board has no first tap, hence kNone, which is also the result if it is already
  // solved.
  std::map<std::vector<int>, int> firstTap{{lock.m_MyKey, kNone}};
  for (std::deque<std::vector<int>> open{lock.m_MyKey}; !open.empty() && firstTap.size() < kMostBoards;
       open.pop_front()) {
    board.m_MyKey = open.front();
    const int first = firstTap[board.m_MyKey];
    if (board.m_MyKey == lock.m_Key) return first;
    for (int cell = 0; cell < std::ssize(board.m_MyKey); ++cell) {
      const std::optional<int> to =
          board.m_MyKey[cell] > LockChessMoveBase::kEmpty ? board.EmptyNeighbour(cell) : std::nullopt;
      if (!to) continue;
      std::vector<int> next = board.m_MyKey;
      std::swap(next[cell], next[*to]);
      // Only a board's first discovery is kept; breadth-first order makes that a shortest path.
      // Boards one tap from the start record their own cell, later ones inherit it.
      if (firstTap.emplace(next, first == kNone ? cell : first).second) open.push_back(std::move(next));
    }
  }
  return kNone;
}

const engine::Node* NextPiece(const SwapOperationPop& lock) {
  for (const SwapItem* piece : lock.m_SwapImages) {
    // With a piece selected, the one to tap is whichever occupies its right place, so the swap
    // puts the selected piece home. Otherwise any misplaced piece will do.
    const bool wanted = lock.m_SelItem ? piece->m_PosIndex == lock.m_SelItem->m_RightPosIndex
                                       : piece->m_PosIndex != piece->m_RightPosIndex;
    if (wanted) return piece->node();
  }
  return nullptr;
}

int NextTrigger(const LockBase& lock) {
  if (const auto* digits = dynamic_cast<const DigitLock*>(&lock))
    return FirstDifference(digits->m_MyKey, digits->m_Key);
  if (const auto* dials = dynamic_cast<const LockRotateSprite*>(&lock))
    return FirstDifference(dials->m_MyKey, dials->m_Key);
  if (const auto* blocks = dynamic_cast<const LockChessMoveBase*>(&lock)) return NextSlide(*blocks);
  const auto* keypad = dynamic_cast<const LockTextSprClick*>(&lock);
  // A lock of no known kind counts as nothing typed and falls through to kNone below.
  const std::size_t typed = keypad ? keypad->m_Text->GetText().size() : 0;
  // Here the trigger is the digit itself, not its position: a next character of '7' gives trigger
  // 7.
  return keypad && typed < keypad->m_Key.size() ? keypad->m_Key[typed] - '0' : kNone;
}

}  // namespace

bool WorkLock(Screen& screen) {
  const auto* lock = screen.Inside<LockBase>();
  if (!lock) return WorkLockPanel(screen);
  if (lock->m_LockOpend) return false;
  if (const auto* picture = dynamic_cast<const SwapOperationPop*>(lock)) return screen.Tap(NextPiece(*picture));
  const int trigger = NextTrigger(*lock);
  return trigger != kNone && screen.Tap(lock->m_Triggers.at(trigger)->node());
}

}  // namespace solve
