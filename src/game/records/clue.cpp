/*
 * Keeps clues in a list with an index by id, which Init builds from the list and lookups rely on.
 */
#include "game/records/clue.h"

#include "core/log.h"
#include "core/notification_center.h"

void CluesData::Init() { m_CluesDataDic = IndexRecords(Clues, &Clue::ID); }

CluePtr CluesData::GetClueById(const std::string& id) const {
  if (id.empty()) return nullptr;
  CluePtr clue = FindRecord(m_CluesDataDic, id);
  if (!clue) Log::w("----线索还没有获得------线索ID:" + id);
  return clue;
}

void CluesData::AddClue(const CluePtr& clue) {
  // Leaving early for a held clue also avoids a needless RefreshRedIcon notification.
  if (!clue || m_CluesDataDic.contains(clue->ID)) return;
  KeepRecord(Clues, m_CluesDataDic, clue->ID, *clue);
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
}
