/*
 * Loads the ticket table and searches its rows by mission number.
 */
#include "game/records/ticket_data_config.h"

#include <algorithm>

#include "game/store_support.h"

TicketDataConfig TicketDataConfig::Create() {
  return store::Parse<TicketDataConfig>(store::TableText("TicketConfig").value_or(""));
}

// Where two rows share an ID, the first in table order is returned.
const TicketDataConfig::TicketConfigItem* TicketDataConfig::GetTicketNumByMissionName(MissionName name) const {
  const auto row = std::ranges::find(TicketConfig, MissionNumber(name), &TicketConfigItem::ID);
  return row == TicketConfig.end() ? nullptr : &*row;
}
