/*
 * Fills one dictionary of texts by id from four tables and answers lookups in the language set at
 * that moment, so a change of language needs no reload. Preload hands the reading to a worker
 * through a shared Tables object. Init settles the language first and then calls GetLanguageInfo,
 * which takes those tables or reads them itself. That stores the rows, gives GameDataManager the
 * speaker of each dialogue line it keeps, and ends by handing the engine the lookup.
 */
#include "game/language_manager.h"

#include <fmt/format.h>

#include <array>

#include "engine/runtime.h"
#include "game/game_data_manager.h"
#include "game/store_support.h"
#include "platform/host.h"

namespace {

struct TextTable {
  const char* name;
  std::vector<LanguageModel> (*parse)(std::string_view text);
};

// The texts of the interface first, then the lines of dialogue.
constexpr std::array<TextTable, 4> kTextTables{{
    {"LanguageText", [](std::string_view text) { return store::Parse<LanguageData>(text).LanguageText; }},
    {"ChatsText", [](std::string_view text) { return store::Parse<ChatsData>(text).ChatsText; }},
    {"ChatsText2", [](std::string_view text) { return store::Parse<ChatsData>(text).ChatsText2; }},
    {"ChatsText3", [](std::string_view text) { return store::Parse<ChatsData>(text).ChatsText3; }},
}};

// The pointer leads into m_TextDic and holds until GetLanguageInfo clears the dictionary; null
// means the id is unknown.
const TextsData* FindLine(const LanguageManager& manager, const std::string& line_id) {
  const auto found = manager.m_TextDic.find(line_id);
  if (found != manager.m_TextDic.end()) return &found->second;
  Log::e("====Not ChatID====");
  return nullptr;
}

}  // namespace

const std::string& TextsData::text() const {
  return language::Choose(GameDataManager::Language(), _textModel.Ch, _textModel.En, _textModel.Ja, _textModel.Rok,
                          _textModel.Cht);
}

LanguageManager& LanguageManager::Instance() { return engine::Global<LanguageManager>(); }

std::string LanguageManager::GetText(const std::string& id) { return Instance().GetText1(id); }
std::string LanguageManager::GetText(int id) { return Instance().GetText1(id); }

std::string LanguageManager::Format(const std::string& id, const std::vector<std::string>& arguments) {
  std::string text = GetText(id);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string mark = fmt::format("{{{}}}", i);
    // The search goes on behind the inserted argument, so an argument 0 that itself contains "{0}"
    // is not replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size())) {
      text.replace(at, mark.size(), arguments[i]);
    }
  }
  return text;
}

int LanguageManager::GetSystemLanguage() {
  const platform::Device& device = platform::CurrentHost().device;
  if (device.language == "zh") {
    return device.UsesTraditionalChinese() ? language::kTraditionalChinese : language::kSimplifiedChinese;
  }
  if (device.language == "ja") return language::kJapanese;
  return device.language == "ko" ? language::kKorean : language::kEnglish;
}

int LanguageManager::GetNowLanguage() { return GameDataManager::Language(); }

// Every text is in every language, so the tables are read once whatever the language.
struct LanguageManager::Tables {
  struct Table {
    std::function<std::string()> read;
    std::vector<LanguageModel> rows;
    std::string error;  // why the text is no such table
  };
  std::array<Table, kTextTables.size()> tables;

  static std::shared_ptr<Tables> Find() {
    auto found = std::make_shared<Tables>();
    for (std::size_t i = 0; i < kTextTables.size(); ++i) {
      found->tables[i].read = store::TableReader(kTextTables[i].name);
    }
    return found;
  }

  // Touches nothing else, so it may run on any thread.
  void Read() {
    for (std::size_t i = 0; i < kTextTables.size(); ++i) {
      Table& table = tables[i];
      // A table that fails keeps its rows empty and its error set, and the others are still read.
      // GetLanguageInfo logs the error later.
      try {
        table.rows = kTextTables[i].parse(table.read());
      } catch (const std::exception& error) {
        table.error = error.what();
      }
    }
  }
};

void LanguageManager::Preload() {
  auto tables = Tables::Find();
  preloaded_ = tables;
  preloading_ = true;
  platform::CurrentHost().dispatcher.RunInBackground([tables] { tables->Read(); },
                                                     [tables] {
                                                       LanguageManager& manager = Instance();
                                                       // Once Init has taken over or a second Preload has
                                                       // begun, preloaded_ no longer points to these
                                                       // tables, and their late arrival must not clear the
                                                       // flag of a newer load.
                                                       if (manager.preloaded_ == tables) manager.preloading_ = false;
                                                     });
}

void LanguageManager::Init() {
  // The language must be set before the tables load, because ApplyToEngine reads it at the end.
  if (GetNowLanguage() == language::kNotChosen) GameDataManager::SetLanguage(GetSystemLanguage());
  GetLanguageInfo();
}

void LanguageManager::GetLanguageInfo() {
  // Tables still on their way are read here instead, and the worker's are dropped when they come.
  std::shared_ptr<Tables> loaded = std::exchange(preloaded_, nullptr);
  // The exchange stands first so that the flag is reset in either case. A later call finds nothing
  // preloaded and reads the tables afresh.
  if (std::exchange(preloading_, false) || !loaded) {
    loaded = Tables::Find();
    loaded->Read();
  }
  // Without the clearing, a reload would meet the dialogue ids again and AnalysisData would keep
  // the old lines.
  m_SpriteDic.clear();
  m_TextDic.clear();
  GameDataManager::Instance().m_ChatManDic.clear();
  for (std::size_t i = 0; i < kTextTables.size(); ++i) {
    Tables::Table& table = loaded->tables[i];
    if (!table.error.empty()) Log::e(std::string(kTextTables[i].name) + "-配置损坏！" + table.error);
    // Only table 0 holds interface texts. There the last row with a repeated id wins and the face
    // stays "1"; in the dialogue tables the first row wins.
    if (i > 0) {
      AnalysisData(table.rows);
      continue;
    }
    for (LanguageModel& row : table.rows) {
      TextsData& entry = m_TextDic[row.ID];
      entry._textModel = std::move(row);
    }
  }
  ApplyToEngine();
}

void LanguageManager::ApplyToEngine() {
  // The language tag is fixed by this call, so it must be repeated when the setting changes; the
  // lookup reads the setting each time.
  engine::SetLocalisation(language::Choose<std::string>(GetNowLanguage(), "zh-cn", "en", "ja", "ko", "zh-tw"),
                          [](const std::string& id) { return GetText(id); });
}

void LanguageManager::AnalysisData(const std::vector<LanguageModel>& lines) {
  for (const LanguageModel& line : lines) {
    if (line.ID.empty()) continue;
    // The speaker is recorded only for a line that was new, so text and speaker come from the same
    // row.
    if (m_TextDic.try_emplace(line.ID, TextsData{line.FaceType, line.Shake, line}).second) {
      GameDataManager::Instance().m_ChatManDic[line.ID] = line.RoleID;
    } else {
      Log::e("------------>有相同的ID:  " + line.ID);
    }
  }
}

std::string LanguageManager::GetText1(const std::string& id) const {
  const auto found = m_TextDic.find(id);
  if (found != m_TextDic.end()) return found->second.text();
  Log::e(fmt::format("ID = {0} Language Not Found", id));
  return id;
}

std::string LanguageManager::GetText1(int id) const { return GetText1(std::to_string(id)); }

std::string LanguageManager::GetChatRoleFaceType(const std::string& line_id) const {
  const TextsData* line = FindLine(*this, line_id);
  return line ? line->faceType : "1";
}

std::string LanguageManager::GetChatShakeType(const std::string& line_id) const {
  const TextsData* line = FindLine(*this, line_id);
  return line ? line->Shake : "1";
}
