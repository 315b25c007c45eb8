/*
 * Splits the packed id lists of dialogue; ClueIds drops empty pieces, so "a;;b" gives two ids.
 */
#include "game/records/chat_data.h"

#include "core/text.h"

std::vector<std::string> ChatIdData::ClueIds() const {
  std::vector<std::string> ids = text::Split(ClueID, ';');
  std::erase(ids, "");
  return ids;
}

std::vector<std::string> SplitRoleIds(const std::string& list) {
  return text::Split(list, text::Contains(list, ",") ? ',' : ';');
}
