/*
 * Finds a mission's review page by its number as text; the pointer leads into CaseBack.
 */
#include "game/records/close_case.h"

#include <algorithm>

const CaseBackItem* CaseBackData::GetItemByMissionID(int mission_number) const {
  const auto item = std::ranges::find(CaseBack, std::to_string(mission_number), &CaseBackItem::ID);
  return item == CaseBack.end() ? nullptr : &*item;
}
