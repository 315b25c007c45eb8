/*
 * Turns a finished Story into JSON texts, one for each table, gathered in a map under the table's
 * name. WriteTables hands that map to the helpers, which add the tables that need regrouping, and
 * passes the plain lists straight to AddTable. The story itself stays unchanged, so joined ids and
 * numbered rows exist only in the output. Rows keep the order their entries have in the story.
 */
#include "tables/table_writer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include "ads/config_interstitial_ad.h"
#include "core/json_util.h"

namespace pack {
namespace {

using Tables = std::map<std::string, std::string>;

// A table is an object with one key, its own name.
template <class Row, class Entry>
void AddTable(Tables& tables, const std::string& name, const std::vector<Entry>& entries) {
  QuorVia::Core::Json rows = QuorVia::Core::Json::array();
  // Binding each entry as a Row picks the JSON conversion of the row type, so extra fields of a
  // source type stay out of the table.
  for (const Row& row : entries) rows.push_back(row);
  // Assigning replaces a table already stored under that name, so a name must be used once.
  tables[name] = QuorVia::Core::Json::object({{name, std::move(rows)}}).dump();
}

void AddDialogue(Tables& tables, const Story& story) {
  struct Volume {
    const char* suffix;
    int first_case, last_case;
  };
  // Both ends of a range count: a paragraph of case 6 goes to ChatIDs2 and its lines to
  // ChatsText2. The ranges must not overlap, or a paragraph would be written twice.
  for (const Volume& volume : std::array<Volume, 3>{{{"", 0, 4}, {"2", 5, 7}, {"3", 8, 10}}}) {
    std::vector<ChatIdData> paragraphs;
    std::vector<LanguageModel> lines;
    for (const ParagraphSource& source : story.paragraphs) {
      if (source.origin.case_number < volume.first_case || source.origin.case_number > volume.last_case) continue;
      // The row gets a single joined id, so "a" and "b" become "a;b". Only the copy changes; the
      // story keeps the separate ids, which NoteIds still needs.
      paragraphs.emplace_back(source).ChatID = {fmt::format("{}", fmt::join(source.ChatID, ";"))};
      lines.insert(lines.end(), source.lines.begin(), source.lines.end());
    }
    AddTable<ChatIdData>(tables, std::string("ChatIDs") + volume.suffix, paragraphs);
    AddTable<LanguageModel>(tables, std::string("ChatsText") + volume.suffix, lines);
  }
}

void AddCases(Tables& tables, const Story& story) {
  std::vector<CloseCaseInfo> closings;
  std::vector<NormalShowRoleInfo> known;
  for (const CaseSource& page : story.cases) {
    known.push_back({page.id, page.known_roles});
    // The flows start empty and are filled below, by case number and not by page id. A page with
    // id 3 closes under CC1003.
    closings.push_back({"CC100" + page.id, page.closing_hp, {}});
    for (const auto& flow : story.flows) {
      if (flow.origin.case_number == page.origin.case_number) closings.back().Flows.push_back(flow);
    }
  }
  AddTable<CloseCaseInfo>(tables, "CloseCase", closings);
  AddTable<NormalShowRoleInfo>(tables, "DefaultRole", known);
  AddTable<CaseBackItem>(tables, "CaseBack", story.cases);
}

}  // namespace

std::map<std::string, std::string> WriteTables(const Story& story) {
  Tables tables;
  AddDialogue(tables, story);
  AddCases(tables, story);
  AddTable<LanguageModel>(tables, "LanguageText", story.texts);
  AddTable<Clue>(tables, "Clues", story.clues);
  AddTable<RoleInfo>(tables, "RoleData", story.roles);
  AddTable<GuessDataInfo>(tables, "GuessData", story.guesses);
  AddTable<Reason>(tables, "Reasons", story.reasons);
  AddTable<FixGameDataConfig::FixDataItem>(tables, "FixData", story.guess_repairs);
  AddTable<FixRoleConfig::FixRoleItem>(tables, "FixRole", story.role_repairs);
  AddTable<TicketDataConfig::TicketConfigItem>(tables, "TicketConfig", story.tickets);
  AddTable<TipsInfo>(tables, "TipConsume", story.hints);

  // Hints fill two tables, TipConsume above and Tipsword here, with their rows in the same order.
  std::vector<Tipword> words;
  words.reserve(story.hints.size());
  for (const HintSource& hint : story.hints) words.push_back(hint.words);
  AddTable<Tipword>(tables, "Tipsword", words);

  std::vector<Config_InterstitialAd::InterstitialAdInfo> points;
  points.reserve(story.interstitials.size());
  // The size is read before the row is added, so numbering starts at 1 and follows the order of
  // the list.
  for (const auto& [key, origin] : story.interstitials) points.push_back({std::to_string(points.size() + 1), key});
  AddTable<Config_InterstitialAd::InterstitialAdInfo>(tables, "InterstitialAdConfig", points);
  return tables;
}

}  // namespace pack
