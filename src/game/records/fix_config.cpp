/*
 * Parses two tables of corrections and picks the rows of one mission from either through a shared
 * filter.
 */
#include "game/records/fix_config.h"

#include <fmt/format.h>

#include "game/store_support.h"

namespace {

// Takes the rows by value, so the filtering works on a copy and the loaded table stays whole.
template <class Row, class Id>
std::vector<Row> RowsWithId(std::vector<Row> rows, const Id& id) {
  std::erase_if(rows, [&id](const Row& row) { return row.ID != id; });
  return rows;
}

}  // namespace

FixGameDataConfig FixGameDataConfig::Create() {
  return store::Parse<FixGameDataConfig>(store::TableText("FixData").value_or(""));
}

std::vector<FixGameDataConfig::FixDataItem> FixGameDataConfig::GetFixDataItemsByMissionName(MissionName name) const {
  // This table holds its ids as text, so number 3 is compared as "3"; FixRole compares the number
  // itself.
  return RowsWithId(FixData, std::to_string(MissionNumber(name)));
}

void FixGameDataConfig::GetLinqTest() const {
  Log::i(fmt::format("FixData: {} rows for mission 1", GetFixDataItemsByMissionName(MissionName::Mission1).size()));
}

FixRoleConfig FixRoleConfig::Create() { return store::Parse<FixRoleConfig>(store::TableText("FixRole").value_or("")); }

std::vector<FixRoleConfig::FixRoleItem> FixRoleConfig::GetFixDataItemsByMissionName(MissionName name) const {
  return RowsWithId(FixRole, MissionNumber(name));
}
