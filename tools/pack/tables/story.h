#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/chat_data.h"
#include "game/records/close_case.h"
#include "game/records/clue.h"
#include "game/records/fix_config.h"
#include "game/records/guess.h"
#include "game/records/reason.h"
#include "game/records/role.h"
#include "game/records/ticket_data_config.h"
#include "game/records/tip_data.h"

// What the writers have written (docs/authoring.md), as the game's records with the place each came from.
namespace pack {

struct Origin {
  std::string file;
  int line = 0;
  int case_number = 0;  // 0 for the common texts.

  std::string Where() const { return file + ":" + std::to_string(line); }
};

struct StoryProblem {
  Origin origin;
  std::string reason;
};

template <class Record>
struct Written : Record {
  std::string id;
  Origin origin;
};

// Null when the list has no such id.
template <class Entry>
const Entry* FindWritten(const std::vector<Entry>& list, std::string_view id) {
  const auto found = std::ranges::find(list, id, &Entry::id);
  return found == list.end() ? nullptr : &*found;
}

struct ParagraphSource : Written<ChatIdData> {
  std::vector<LanguageModel> lines;
  // The lines of its grants and its call, where a problem with them is shown.
  Origin grants_origin, call_origin;
};

// GuessNeedReasons has the cells, with their right reasons and candidates.
struct GuessSource : Written<GuessDataInfo> {
  std::string shape;
  std::vector<std::string> captions;  // For each cell, the text id of what it asks.
  std::vector<std::string> notes;     // Ids of reasons that are pinned on the map for information.
};

struct HintSource : Written<TipsInfo> {
  Tipword words;
};

// A case's own page. Its id is its number.
struct CaseSource : Written<CaseBackItem> {
  std::vector<std::string> known_roles;
  std::string closing_hp;
};

struct Story {
  std::vector<Written<LanguageModel>> texts;
  std::vector<ParagraphSource> paragraphs;
  std::vector<Written<RoleInfo>> roles;
  std::vector<Written<Clue>> clues;
  std::vector<Written<Reason>> reasons;
  std::vector<GuessSource> guesses;
  std::vector<Written<CloseCaseFlows>> flows;
  std::vector<HintSource> hints;
  std::vector<CaseSource> cases;
  std::vector<Written<FixGameDataConfig::FixDataItem>> guess_repairs;
  std::vector<Written<FixRoleConfig::FixRoleItem>> role_repairs;
  std::vector<Written<TicketDataConfig::TicketConfigItem>> tickets;
  std::vector<std::pair<std::string, Origin>> interstitials;

  std::vector<StoryProblem> problems;
};

}  // namespace pack
