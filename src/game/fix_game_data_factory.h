#pragma once

#include <string>
#include <vector>

#include "game/records/chat_data.h"
#include "game/records/fix_config.h"

// Gives back what an interrupted dialogue or analysis should have granted. It only ever adds.
class FixGameDataFactory {
 public:
  // The whole repair, of the mission opened last.
  static void FixGameData();

  static void FixGuessData(const std::vector<FixGameDataConfig::FixDataItem>& rows);
  static void FixRoleData(const std::vector<FixRoleConfig::FixRoleItem>& rows);
  static void FixData(const std::vector<std::string>& paragraph_ids);
  static void FixData2(const ChatIdData& paragraph);
  static void FixGuess(const std::string& guess_id);
  static void FixRole(const std::string& role_id);
};
