#pragma once

#include <string>
#include <vector>

#include "core/mission_name.h"

// Guesses that must be held once a clue is done.
struct FixGameDataConfig {
  struct FixDataItem {
    std::string ID;        // The mission's number.
    std::string FixData1;  // "<clue>,<guess>".
    std::string FixData2;

    void JsonFields(auto& field) {
      field("ID", ID);
      field("FixData1", FixData1);
      field("FixData2", FixData2);
    }
  };

  std::vector<FixDataItem> FixData;

  // Throws when the table cannot be parsed.
  static FixGameDataConfig Create();
  std::vector<FixDataItem> GetFixDataItemsByMissionName(MissionName name) const;
  void GetLinqTest() const;
  void JsonFields(auto& field) { field("FixData", FixData); }
};

// People who must be known once a paragraph has been watched.
struct FixRoleConfig {
  struct FixRoleItem {
    int ID = 0;           // The mission's number.
    std::string FixData;  // "<paragraph>,<role>;<role>".

    void JsonFields(auto& field) {
      field("ID", ID);
      field("FixData", FixData);
    }
  };

  std::vector<FixRoleItem> FixRole;

  // Throws when the table cannot be parsed.
  static FixRoleConfig Create();
  std::vector<FixRoleItem> GetFixDataItemsByMissionName(MissionName name) const;
  void JsonFields(auto& field) { field("FixRole", FixRole); }
};
