/*
 * Describes the ticket table, one row for each mission, as Create reads it from JSON.
 */
#pragma once

#include <vector>

#include "core/mission_name.h"

struct TicketDataConfig {
  struct TicketConfigItem {
    int ID = 0;  // The mission's number.
    int TicketNum_Free = 0;
    int TicketNum_IAP = 0;

    void JsonFields(auto& field) {
      field("ID", ID);
      field("TicketNum_Free", TicketNum_Free);
      field("TicketNum_IAP", TicketNum_IAP);
    }
  };

  std::vector<TicketConfigItem> TicketConfig;

  // Throws when the table cannot be parsed.
  static TicketDataConfig Create();
  // Null when no row has that number. The pointer leads into TicketConfig, so keep this object
  // alive and unchanged while using it.
  const TicketConfigItem* GetTicketNumByMissionName(MissionName name) const;
  void JsonFields(auto& field) { field("TicketConfig", TicketConfig); }
};
