/*
 * Finds and removes hint records by number and keeps the list of bought hints free of repeats.
 */
#include "game/records/tip_data.h"

#include "core/log.h"

TipsInfoPtr TipData::GetTipInfoByID(int id) const {
  const auto tip = std::ranges::find(TipConsume, id, &TipsInfo::ID);
  return tip == TipConsume.end() ? nullptr : *tip;
}

void TipData::RemoveTipInfoByID(int id) { RemoveRecord(TipConsume, &TipsInfo::ID, id); }

bool GameTips::IsUnLock(int id) const { return std::ranges::count(TipIDs, id) > 0; }

// True in both cases: an id that is held already is only logged, not added again.
bool GameTips::AddUnLock(int id) {
  if (IsUnLock(id)) {
    LogTipBoughtTwice(std::to_string(id));
  } else {
    TipIDs.push_back(id);
  }
  return true;
}

void LogTipBoughtTwice(const std::string& id) { Log::e("=====当前提示已经购买过了:" + id + "======"); }
