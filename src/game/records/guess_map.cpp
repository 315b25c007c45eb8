/*
 * Keeps the player's deduction maps in a list and an index by guess id that share the same
 * objects.
 */
#include "game/records/guess_map.h"

#include "core/log.h"

GRMapInfo* GuessReasonMapItem::GetGRMapInfoByRightID(const std::string& id) {
  const auto cell = std::ranges::find(GRMapInfoList, id, &GRMapInfo::RightReasonID);
  return cell == GRMapInfoList.end() ? nullptr : &*cell;
}

void GuessReasonMapData::Init() { m_DataDic = IndexRecords(GRMapInfoList, &GuessReasonMapItem::GusesID); }

GuessMapPtr GuessReasonMapData::GetItemById(const std::string& id) const { return FindRecord(m_DataDic, id); }

// Meant for an id not yet held: a second call would append another map and point the index at it.
void GuessReasonMapData::NewGuessReasonMapItem(const std::string& id) {
  const GuessMapPtr& map = GRMapInfoList.emplace_back(std::make_shared<GuessReasonMapItem>());
  map->GusesID = id;
  m_DataDic[id] = map;
}

void GuessReasonMapData::AddGuessReasonMapItem(const GuessMapPtr& item) {
  if (!item) {
    Log::e("--------Add is null--------");
    return;
  }
  KeepRecord(GRMapInfoList, m_DataDic, item->GusesID, *item);
  // Found again by id because a map held before was not replaced; its IsAlreadyVerify stays
  // untouched. When the argument is the held map, these assignments change nothing.
  const GuessMapPtr& held = *std::ranges::find(GRMapInfoList, item->GusesID, &GuessReasonMapItem::GusesID);
  held->IsVerify = item->IsVerify;
  held->GRMapInfoList = item->GRMapInfoList;
}

void GuessReasonMapData::RemoveMapData(const std::string& id) {
  RemoveRecord(GRMapInfoList, &GuessReasonMapItem::GusesID, id);
  m_DataDic.erase(id);
}
