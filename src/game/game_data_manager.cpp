// Start-up, the settings, the tutorial flags and the watched dialogues.
#include "game/game_data_manager.h"

#include <stdexcept>

#include "core/text.h"
#include "engine/runtime.h"
#include "game/language_manager.h"
#include "game/store_support.h"
#include "game/tip_manager.h"
#include "platform/host.h"

namespace {

// Loads the content tables and the game-wide saves once through Init, then answers questions about
// settings, tutorial flags, watched dialogues and hints from memory. The static functions all work
// on the one Instance(). Order matters at start-up: the tutorial check reads the settings, and the
// tutorial flags in turn decide whether the watched dialogues are loaded. While isCaseBackGame is
// set, tutorial flags go to a second dictionary, and watched marks go into the operation data of
// the loaded slot.
constexpr const char* kSettingFile = "Setting";
constexpr const char* kGuideFile = "Guide";
constexpr const char* kReviewGuideFile = "Guide2";
constexpr const char* kWatchedFile = "SayChatData";
constexpr const char* kTipsFile = "GameTips";
constexpr const char* kTipTable = "TipConsume";
constexpr const char* kGuideOk = "GuideOK";
constexpr const char* kWatchedPrefix = "WatchChat_";

// Builds a lookup keyed by the member that id points to. The table's name serves only the error
// text.
template <class Record>
RecordIndex<Record> IndexUniquely(const RecordList<Record>& list, std::string Record::*id, const std::string& table) {
  RecordIndex<Record> index;
  for (const auto& record : list) {
    // Unary * binds tighter than .*, so the key is (*record).*id. emplace leaves an existing entry
    // alone and reports false, which turns a repeated id into an exception instead of a silently
    // ignored row.
    if (!index.emplace(*record.*id, record).second)
      throw std::runtime_error(table + " holds " + *record.*id + " twice");
  }
  return index;
}

// A lost file of tutorial flags would pass for an unfinished tutorial, and cost the player every case's saves.
SavedDictionary LoadGuideFlags(const std::string& file, const std::function<bool()>& has_played_on) {
  SavedDictionary flags = SavedDictionary::Load(file, "引导存档损坏！");
  // An empty result alone proves nothing, as a first run has no file either. Only an existing file
  // that yields no flags counts as unreadable, and only then is has_played_on asked.
  const bool unreadable = flags.empty() && platform::FileExists(platform::CurrentHost().folders.saves + "/" + file);
  if (unreadable && has_played_on()) {
    flags[kGuideOk] = "1";
    flags.Save(file);
  }
  // Flags without GuideOK come from a tutorial broken off midway. They are dropped from memory,
  // and callers take the empty dictionary to mean "start over".
  if (!flags.Flag(kGuideOk)) flags.clear();
  return flags;
}

// Until the tutorial is finished the marks on file are passed over, so its dialogues count as
// unwatched when it starts again.
SavedDictionary LoadWatched(const std::string& file, const SavedDictionary& guide_flags) {
  return guide_flags.Flag(kGuideOk) ? SavedDictionary::Load(file, "聊天存档损坏！") : SavedDictionary();
}

}  // namespace

GameDataManager& GameDataManager::Instance() { return engine::Global<GameDataManager>(); }

void GameDataManager::Init() {
  GameDataManager& data = Instance();
  data.m_FixGameData = ::FixGameDataConfig::Create();
  data.m_FixRoleData = FixRoleConfig::Create();
  data.m_TicketDataConfig = TicketDataConfig::Create();
  data.InitConfigData();
  // Must come before InitGuide, which reads the closed first case and the last mission from the
  // settings. Without them both would read as "not played", and damaged tutorial flags would cost
  // the player the case records.
  InitSettingData();
  data.InitChatsData();
  data.InitCluesData();
  data.InitReasonsData();
  data.InitGuide();
  data.InitTipData();
  data.InterstitialAdCfg = Config_InterstitialAd::Create("InterstitialAdConfig");
  // Set last, so an exception from any step above leaves it false.
  data.IsGameDataInit = true;
}

void GameDataManager::InitConfigData() {
  const auto guesses = store::LoadTable<JsonGuessData>("GuessData", "GuessData-配置损坏！");
  mGuessDataDic = IndexUniquely(guesses.GuessData, &GuessDataInfo::GuessID, "GuessData");
  const auto closings = store::LoadTable<CloseCaseData>("CloseCase", "CloseCase-配置损坏！");
  mCloseCaseDataDic = IndexUniquely(closings.CloseCase, &CloseCaseInfo::ID, "CloseCase");
  roleData = store::LoadTable<RoleDatas>("RoleData", "初始角色失败");
  roleData.Init();
  normalShowRole = store::LoadTable<NormalShowRole>("DefaultRole", "DefaultRole-配置损坏！");
  caseBackData = store::LoadTable<CaseBackData>("CaseBack", "CaseBack-配置损坏！");
}

void GameDataManager::InitChatsData() {
  // Needed if Init runs again: every id would otherwise clash with its own earlier entry and
  // throw. The speakers go too and are not refilled here.
  m_ChatParagraphDic.clear();
  m_ChatManDic.clear();
  // Each table keeps its rows under its own member, which the pointer selects. All three share one
  // index, so a paragraph's id must be unique across the tables, not just within one.
  const auto load = [this](const std::string& table, std::vector<ChatIdData> JsonChatIDs::*rows) {
    JsonChatIDs root = store::LoadTable<JsonChatIDs>(table, table + "-配置损坏！");
    for (ChatIdData& row : root.*rows) {
      // Also guards the front() below, which must not be called on an empty list.
      if (row.ChatID.empty() || row.ID.empty()) continue;
      // The first element holds all line ids joined by semicolons: {"a;b"} becomes {"a", "b"}.
      row.ChatID = text::Split(row.ChatID.front(), ';');
      if (m_ChatParagraphDic.emplace(row.ID, std::make_shared<ChatIdData>(row)).second) continue;
      const std::string message = table + ":" + row.ID;
      // Only the log level depends on the table; a duplicate throws in either case.
      if (rows == &JsonChatIDs::ChatIDs) {
        Log::e(message);
      } else {
        Log::i(message);
      }
      throw std::runtime_error("a paragraph's id is used twice: " + message);
    }
  };
  load("ChatIDs", &JsonChatIDs::ChatIDs);
  load("ChatIDs2", &JsonChatIDs::ChatIDs2);
  load("ChatIDs3", &JsonChatIDs::ChatIDs3);
}

void GameDataManager::InitCluesData() {
  clues = store::LoadTable<CluesData>("Clues", "初始线索失败");
  clues.Init();
}

void GameDataManager::InitReasonsData() {
  reasons = store::LoadTable<ReasonsData>("Reasons", "初始推论失败");
  reasons.Init();
  reasonMapDatas = store::LoadSave<ReasonMapDatas>("ReasonsMapData");
}

// The tutorial cannot be taken up halfway, so until it is finished each start clears what it left behind.
void GameDataManager::InitGuide() {
  m_GuideDic = LoadGuideFlags(kGuideFile, [] { return IsCloseCaseOK_1() || LastMission() > 0; });
  if (m_GuideDic.empty()) {
    // Spares the operation data file. InitMissinData empties the loaded copy of that one while the
    // tutorial is unfinished.
    for (int number = 1; number <= kMissionCount; ++number) DeleteMissionRecords(ToString(MissionOfNumber(number)));
  }
  m_ChatDataDic = LoadWatched(kWatchedFile, m_GuideDic);

  const std::string review_slot = "Mission1_Back";
  // A review records its closed tutorial in its own slot and not in the settings, so the proof of
  // play is read from there. The slot is opened only if the flags file turns out unreadable.
  m_GuideDic2 = LoadGuideFlags(
      kReviewGuideFile, [&review_slot] { return SavedDictionary::Load(review_slot, {}).Flag("IsCloseCaseOK_1_Back"); });
  if (m_GuideDic2.empty()) DeleteMissionRecords(review_slot);
  m_ChatDataDic1 = LoadWatched("SayChatData1", m_GuideDic2);
}

void GameDataManager::InitTipData() {
  TipManager::Instance().Init(kTipTable, "Tipsword", kTipsFile);
  // Reset first, so a table that is absent or does not parse leaves no old hints behind.
  tipData = {};
  if (const std::optional<std::string> table = store::TableText(kTipTable)) {
    if (auto parsed = store::TryParse<TipData>(*table)) {
      tipData = std::move(*parsed);
    } else {
      Log::e("缺少 TipConsume 文件");
    }
  }
  gameTips = store::LoadSave<GameTips>(kTipsFile);
}

void GameDataManager::InitSettingData() {
  Instance().m_SettingDic = SavedDictionary::Load(kSettingFile, "设置存档损坏！");
}

bool GameDataManager::GetSetttingData(const std::string& key, bool fallback) {
  // Flags are stored as "1" or "". The fallback takes the same form, so with true a missing key
  // reads as "1" and passes the comparison.
  return GetSetttingData(key, fallback ? "1" : "") == "1";
}

std::string GameDataManager::GetSetttingData(const std::string& key, const std::string& fallback) {
  const std::optional<SavedDictionary>& settings = Instance().m_SettingDic;
  return settings ? settings->Get(key, fallback) : fallback;
}

std::string GameDataManager::GetSetttingData(const std::string& key, const char* fallback) {
  // The explicit std::string selects the overload above; handing on the bare pointer would call
  // this function again without end.
  return GetSetttingData(key, std::string(fallback));
}

void GameDataManager::SaveSetting(const std::string& key, const std::string& value) {
  GameDataManager& data = Instance();
  if (!data.m_SettingDic) {
    InitSettingData();
    return;
  }
  // This is how the review window later tells a finished replay from one in progress.
  if (data.isCaseBackGame && text::Contains(key, "Finish")) SaveOperationData(key, "1");
  (*data.m_SettingDic)[key] = value;
  data.m_SettingDic->Save(kSettingFile);
}

void GameDataManager::ClearSetting() {
  std::optional<SavedDictionary>& settings = Instance().m_SettingDic;
  // With nothing loaded the file is left as it is. Otherwise the empty dictionary is written out,
  // so the next start finds no settings either.
  if (!settings) return;
  settings->clear();
  settings->Save(kSettingFile);
}

int GameDataManager::IntSetting(const std::string& key, int fallback) {
  // Text that does not parse as a number gives the fallback, which is 0 unless the caller names
  // another.
  return text::ParseInt(GetSetttingData(key, "")).value_or(fallback);
}

void GameDataManager::SaveFlagSetting(const std::string& key, bool value) { SaveSetting(key, value ? "1" : ""); }

int GameDataManager::Language() { return IntSetting("Language", language::kNotChosen); }

void GameDataManager::SetLanguage(int code) {
  SaveSetting("Language", std::to_string(code));
  // Before any texts are loaded the choice is only stored.
  if (!LanguageManager::Instance().m_TextDic.empty()) LanguageManager::ApplyToEngine();
}

bool GameDataManager::IsNarrativeOk() { return GetSetttingData("NarrativeOk", false); }
void GameDataManager::SetIsNarrativeOk(bool value) { SaveFlagSetting("NarrativeOk", value); }
bool GameDataManager::IsAppraise() { return GetSetttingData("Appraise", false); }
void GameDataManager::SetIsAppraise(bool value) { SaveFlagSetting("Appraise", value); }
bool GameDataManager::IsOpenSound() { return GetSetttingData("OpenSound", false); }
void GameDataManager::SetIsOpenSound(bool value) { SaveFlagSetting("OpenSound", value); }
int GameDataManager::TTAdLockCount() { return IntSetting("TTAdLockCount"); }
void GameDataManager::SetTTAdLockCount(int value) { SaveSetting("TTAdLockCount", std::to_string(value)); }

bool GameDataManager::GetGuideData(const std::string& key, bool isCaseBack) {
  const GameDataManager& data = Instance();
  // isCaseBack lets a caller ask for the review's flags from outside a review. During a review the
  // main flags cannot be reached this way, whatever is passed.
  return (isCaseBack || data.isCaseBackGame ? data.m_GuideDic2 : data.m_GuideDic).Flag(key);
}

bool GameDataManager::IsGuideOk() { return GetGuideData(kGuideOk); }

void GameDataManager::SaveGuideData(const std::string& key) {
  GameDataManager& data = Instance();
  SavedDictionary& flags = data.isCaseBackGame ? data.m_GuideDic2 : data.m_GuideDic;
  flags[key] = "1";
  flags.Save(data.isCaseBackGame ? kReviewGuideFile : kGuideFile);
  // Finishing the tutorial also writes out the slot, because entries added with save = false or
  // through SaveOperationDataOfMemory have lived only in memory so far. Each of these calls writes
  // nothing when no slot is loaded.
  if (key != kGuideOk) return;
  SaveOperationData();
  SaveMissionCharacter();
  SaveMissionReason();
  SaveMissionClues();
}

// Empties the memory only; the file keeps its flags until it is next saved or deleted.
void GameDataManager::ClearGuide() { Instance().m_GuideDic.clear(); }

bool GameDataManager::GetWatchChatData(const std::string& paragraph_id) {
  const GameDataManager& data = Instance();
  // A review keeps its marks in the slot under the bare paragraph id, without the prefix used in
  // the main game.
  if (data.isCaseBackGame) return GetOperationData(paragraph_id);
  return data.m_ChatDataDic && data.m_ChatDataDic->Flag(kWatchedPrefix + paragraph_id);
}

void GameDataManager::SaveWatchChatData(const std::string& paragraph_id) {
  GameDataManager& data = Instance();
  if (data.isCaseBackGame) {
    SaveOperationData(paragraph_id, "1");
  } else if (data.m_ChatDataDic) {
    (*data.m_ChatDataDic)[kWatchedPrefix + paragraph_id] = "1";
    data.m_ChatDataDic->Save(kWatchedFile);
  }
}

void GameDataManager::ClearSayChatData() {
  // emplace() leaves an empty dictionary in place, not an empty optional. With the latter,
  // SaveWatchChatData would ignore every later mark.
  Instance().m_ChatDataDic.emplace();
  Instance().m_ChatDataDic1.clear();
}

bool GameDataManager::IsTipUnLock(int id) { return Instance().gameTips.IsUnLock(id); }

void GameDataManager::AddUnLockTip(int id) {
  Instance().gameTips.AddUnLock(id);
  // The whole set of unlocked hints is rewritten each time.
  store::WriteSave(kTipsFile, Instance().gameTips);
}

void GameDataManager::ClearGameTipData() { Instance().gameTips.Init(); }

std::shared_ptr<ChatIdData> GameDataManager::GetChatParagraph(const std::string& paragraph_id) {
  return FindRecord(Instance().m_ChatParagraphDic, paragraph_id);
}

std::string GameDataManager::GetChatSpeaker(const std::string& line_id) {
  const auto& speakers = Instance().m_ChatManDic;
  const auto found = speakers.find(line_id);
  return found == speakers.end() ? "" : found->second;
}
