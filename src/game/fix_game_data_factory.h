#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/records/chat_data.h"
#include "game/records/fix_config.h"

// Gives back what an interrupted dialogue or analysis should have granted. It only ever adds.
class FixGameDataFactory {
 public:
  // An operation key of this and a paragraph's id says that the paragraph's grants are due.
  static constexpr std::string_view kGrantsDuePrefix = "xxchat_";

  // The whole repair, of the mission opened last.
  static void FixGameData();

  static void FixGuessData(const std::vector<FixGameDataConfig::FixDataItem>& rows);
  static void FixRoleData(const std::vector<FixRoleConfig::FixRoleItem>& rows);
  static void FixData(const std::vector<std::string>& paragraph_ids);
  static void FixData2(const ChatIdData& paragraph);
  static void FixGuess(const std::string& guess_id);
  static void FixRole(const std::string& role_id);
};
