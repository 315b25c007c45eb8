/*
 * Works the two room-sized locks by comparing their present state with the key and making one tap
 * towards it.
 */
#include <algorithm>

#include "drive/solve/moves.h"
#include "missions/m10/m10_puzzles.h"

namespace solve {

bool WorkLockPanel(Screen& screen) {
  if (const auto* shelf = screen.Inside<M10BasementPassPanel>()) {
    // With no difference left, this equals the lock's size and no tap is made.
    const auto book = std::ranges::mismatch(shelf->m_lock, shelf->m_Key).in1 - shelf->m_lock.begin();
    return book < std::ssize(shelf->m_lock) && screen.Tap(shelf->m_BookImages.at(book)->node());
  }
  const auto* keypad = screen.Inside<M10LanePassPanel>();
  if (!keypad || keypad->m_MyKey == keypad->m_Key) return false;
  // With two characters entered, the next is the key's character at index 2.
  return screen.Tap(std::string("Btn_NumClick(") + keypad->m_Key.at(keypad->m_MyKey.size()) + ")");
}

}  // namespace solve
