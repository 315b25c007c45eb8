/*
 * Loads the hint tables, looks up hints and their texts, and keeps the records of bought and
 * skipped hints. Init reads the table and then the saved records. AddUnLock and CheckNeedSkipTip
 * both go through Skip, which applies the rules from InitNeedSkipTip to m_GameTips, the list that
 * the queries, the sorting and the save share.
 */
#include "game/tip_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/serialization.h"
#include "core/text.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "game/game_data_manager.h"
#include "game/language.h"
#include "game/store_support.h"

namespace {

// Upper bound passed for the random suffix of a node name that is already taken.
constexpr int kNameSuffixes = 1000;

// The numbers before and after the "_"; 0 for one that is missing.
std::pair<int, int> NumbersOf(const std::string& record_id) {
  // "12_3" gives {12, 3}, and "12" gives {12, 0}.
  const std::vector<std::string> parts = text::Split(record_id, '_');
  return {text::ParseInt(parts[0]).value_or(0), parts.size() > 1 ? text::ParseInt(parts[1]).value_or(0) : 0};
}

}  // namespace

TipManager& TipManager::Instance() {
  // The reference is the global slot itself, so the assignment below keeps the new component for
  // later calls.
  auto& instance = engine::Global<engine::Ref<TipManager>>();
  if (!instance) {
    std::string name = "TipManager";
    if (engine::FindNode(name)) name += std::to_string(engine::RandomInt(0, kNameSuffixes));
    instance = engine::Node::Create(name)->Add<TipManager>();
  }
  return *instance;
}

void TipManager::Init(const std::string& table, const std::string& word_table, const std::string& save_name) {
  const auto load = [](const std::string& name) {
    return AssetBundleManager::Instance().LoadAsset<engine::TextAsset>(AssetBundleNames::gamedatas, name);
  };
  // Must come before the table is loaded, because the other Init reads the records under this
  // name.
  m_SaveName = save_name;
  Init(load(table));
  InitTipWord(load(word_table));
}

void TipManager::Init(const engine::TextAssetPtr& table) {
  m_TipData = table ? store::TryParse<TipData>(table->text, "提示配置文件错误!") : std::nullopt;
  // A damaged table leaves no hints but keeps the records held so far. A missing one goes on, so
  // the records are still loaded.
  if (table && !m_TipData) return;
  m_GameTips = m_SaveName.empty() ? std::vector<AlreadyBuyTip>()
                                  : store::LoadSave<SerializationList<AlreadyBuyTip>>(m_SaveName).ToList();
  ShortGameTips();
}

void TipManager::InitTipWord(const engine::TextAssetPtr& table) {
  if (!table) {
    m_Tipsword.reset();
  } else if (auto words = store::TryParse<TipswordConfig>(table->text, "提示多语言配置文件错误!")) {
    // Replaced only after a successful parse: a damaged table keeps the earlier words, whereas a
    // missing one drops them.
    m_Tipsword = std::move(words);
  }
}

void TipManager::InitNeedSkipTip(const engine::TextAssetPtr& table) {
  // With no rules, whether the table is missing or damaged, Skip does nothing.
  m_NeedSkipTip = table ? store::TryParse<NeedSkipTip>(table->text, "提示配置文件错误!") : std::nullopt;
}

std::string TipManager::GetTipWord(const std::string& id) const {
  if (!m_Tipsword) return "";
  const auto word = std::ranges::find(m_Tipsword->Tipsword, id, &Tipword::ID);
  if (word == m_Tipsword->Tipsword.end()) return "";
  return language::Choose(GameDataManager::Language(), word->TextCN, word->TextEN, word->TextJP, word->TextRok,
                          word->TextCht);
}

TipsInfoPtr TipManager::GetTipInfoByID(const std::string& id) const {
  // Text that is not a number is looked up as -1.
  return m_TipData ? m_TipData->GetTipInfoByID(text::ParseInt(id).value_or(-1)) : nullptr;
}

RecordList<TipsInfo> TipManager::GetNowMissionAllTipsInfo(int mission_number) const {
  // A copy of the list, so the erasing below leaves the table whole; the records themselves are
  // still shared.
  RecordList<TipsInfo> tips = m_TipData ? m_TipData->TipConsume : RecordList<TipsInfo>();
  std::erase_if(tips, [mission_number](const TipsInfoPtr& tip) { return tip->GetMissionId() != mission_number; });
  return tips;
}

bool TipManager::AddUnLock(const std::string& id) {
  if (id.empty()) return false;
  if (IsUnLock(id)) {
    LogTipBoughtTwice(id);
  } else {
    m_GameTips.push_back({id, false});
    Save();
    // Saves again if a rule applied. With false, hints already held keep their state, while those
    // not held are added as complete.
    Skip(&SkipTip::ID, id, false);
  }
  ShortGameTips();
  return true;
}

// Points into m_GameTips: adding, removing or sorting records makes the pointer stale.
AlreadyBuyTip* TipManager::GetAlreadyBuyTip(const std::string& id) {
  const auto record = std::ranges::find(m_GameTips, id, &AlreadyBuyTip::ID);
  return record == m_GameTips.end() ? nullptr : &*record;
}

std::vector<std::string> TipManager::GetMissionAreadyBuyTips(int mission_number) const {
  std::vector<std::string> ids;
  for (const AlreadyBuyTip& record : m_GameTips) {
    if (NumbersOf(record.ID).first == mission_number && std::ranges::count(ids, record.ID) == 0)
      ids.push_back(record.ID);
  }
  return ids;
}

void TipManager::CheckNeedSkipTip(const std::string& condition) { Skip(&SkipTip::Condition, condition, true); }

void TipManager::ClearDataByMission(int mission_number) {
  std::erase_if(m_GameTips, [mission_number](const AlreadyBuyTip& record) {
    // Ids of one or two characters are kept, even when their number matches the mission.
    return store::NamesSomething(record.ID) && NumbersOf(record.ID).first == mission_number;
  });
  Save();
}

void TipManager::ShortGameTips() {
  // Pairs compare by mission and then by number, so "2_9" comes before "2_10", which sorting as
  // text would reverse. Records with equal numbers keep their order.
  std::ranges::stable_sort(m_GameTips, {}, [](const AlreadyBuyTip& record) { return NumbersOf(record.ID); });
}

void TipManager::Skip(std::string SkipTip::*field, const std::string& value, bool complete_held) {
  if (!m_NeedSkipTip) return;
  bool applied = false;
  for (const SkipTip& rule : m_NeedSkipTip->needSkipTip) {
    // A rule that closes nothing does not count as applied, so it causes no save.
    if (rule.*field != value || rule.CloseTips.empty()) continue;
    applied = true;
    for (const std::string& id : text::Split(rule.CloseTips, ',')) {
      // Looked up afresh for each id, since the push_back below may move the records.
      if (AlreadyBuyTip* held = GetAlreadyBuyTip(id)) {
        // Completion is only ever added here: a complete hint stays so when complete_held is
        // false.
        held->IsComplete = held->IsComplete || complete_held;
      } else if (!id.empty()) {
        m_GameTips.push_back({id, true});
      }
    }
  }
  if (applied) Save();
}

void TipManager::Save() const { store::WriteSave(m_SaveName, SerializationList(m_GameTips)); }
