// A case's save slot, and everything that the player gathers in it.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/text.h"
#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "game/store_support.h"
#include "missions/mission_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"

namespace {

// Holds one case's slot in memory and mirrors it to six files: the operation data under the slot's
// name, and five sets of records under that name plus a suffix. InitMissinData chooses the name
// and loads everything; an empty name means that no slot is loaded, and saving then does nothing.
// Adding a clue, reason, role or guess looks its id up in the content tables and passes the record
// to the slot's list. A case review works on a separate slot ending in "_Back" and keeps its
// chapter in memory, away from the player's own progress.
constexpr const char* kCluesFile = "Clues";
constexpr const char* kReasonsFile = "Reasons";
constexpr const char* kRolesFile = "Role";
constexpr const char* kGuessesFile = "GuessData";
constexpr const char* kMapsFile = "GuessMapData";
constexpr const char* kTutorialClosed = "IsCloseCaseOK_1";
// InitGuide looks for the same text in the review's slot, so the two must stay equal.
constexpr const char* kReviewTutorialClosed = "IsCloseCaseOK_1_Back";

// Finding this clue marks a step of the player's progress for analytics.
constexpr const char* kMilestoneClue = "1217";
constexpr int kMilestoneLevel = 10;
constexpr int kGuessesPerCase = 1000;
constexpr std::int64_t kFarFuture = 999999;

// An empty name is the one sign that no slot is loaded, so the name must be set before loading and
// cleared when unloading.
bool IsLoaded() { return !GameDataManager::Instance().m_MissionDataFileName.empty(); }

// The suffix is joined on without a separator: slot "Mission3" and "Clues" give "Mission3Clues".
// Init follows each load because the assignment has just replaced the whole object.
template <class Records>
void Load(Records& records, const char* suffix, std::string_view damaged_message = {}) {
  records = store::LoadSave<Records>(GameDataManager::Instance().m_MissionDataFileName + suffix, damaged_message);
  records.Init();
}

template <class Records>
void Save(const Records& records, const char* suffix) {
  // Without this check an unloaded slot would write to a file named by the suffix alone.
  if (IsLoaded()) store::WriteSave(GameDataManager::Instance().m_MissionDataFileName + suffix, records);
}

}  // namespace

void GameDataManager::InitMissinData(int mission_index) {
  GameDataManager& data = Instance();
  // Comes first, as each load below builds its file name from it.
  data.m_MissionDataFileName = ToString(static_cast<MissionName>(mission_index));
  if (data.isCaseBackGame) {
    data.m_MissionDataFileName += "_Back";
    // isCaseBackGame is set here, so this changes only the chapter held in memory and leaves the
    // saved setting alone.
    SetLastMission(mission_index);
  }
  data.m_MissionDataDic = SavedDictionary::Load(data.m_MissionDataFileName, "操作存档损坏！");
  // An unfinished tutorial starts over. A review of a later chapter has no tutorial to finish.
  if (!IsGuideOk() && !(data.isCaseBackGame && mission_index != 0)) data.m_MissionDataDic.clear();
  // These five are loaded even when the operation data was just emptied. The records of an
  // unfinished tutorial are removed by InitGuide at start-up.
  Load(data.nowMissinClues, kCluesFile);
  Load(data.nowMissinReasons, kReasonsFile);
  Load(data.missionRole, kRolesFile);
  Load(data.missionGuessData, kGuessesFile, "GuessData-配置损坏！");
  Load(data.missonGRMapData, kMapsFile, "GuessReasonMapData-配置损坏！");
}

void GameDataManager::UnloadMissionData() {
  GameDataManager& data = Instance();
  data.m_MissionDataFileName.clear();
  data.m_MissionDataDic.clear();
  data.nowMissinClues = {};
  data.nowMissinReasons = {};
  data.missionRole = {};
  data.missionGuessData = {};
  data.missonGRMapData = {};
}

void GameDataManager::DeleteMissionRecords(const std::string& slot) {
  // Must list every suffix that InitMissinData loads, or a deleted slot would come back with part
  // of its old records.
  for (const char* suffix : {kRolesFile, kCluesFile, kGuessesFile, kMapsFile, kReasonsFile}) {
    FileManager::DeleteFile(slot + suffix);
  }
}

void GameDataManager::DeleteMissionFiles(const std::string& slot) {
  FileManager::DeleteFile(slot);
  DeleteMissionRecords(slot);
}

void GameDataManager::ClearMissionDatas(int mission_index) {
  // Removes just the operation data of the main slot. The five record files, the "_Back" slot and
  // whatever is loaded stay as they are.
  FileManager::DeleteFile(ToString(static_cast<MissionName>(mission_index)));
}

void GameDataManager::SaveOperationData(const std::string& key, const std::string& value) {
  if (IsLoaded()) {
    Instance().m_MissionDataDic[key] = value;
    SaveOperationData();
  }
  // Reached without a loaded slot as well, so the key is reported even when nothing could be
  // stored.
  GameAnalysis::SetPoint(key);
}

void GameDataManager::SaveOperationData() {
  if (IsLoaded()) Instance().m_MissionDataDic.Save(Instance().m_MissionDataFileName);
}

void GameDataManager::SaveData(const std::string& key, const std::string& value) { SaveOperationData(key, value); }

bool GameDataManager::GetOperationData(const std::string& key) { return Instance().m_MissionDataDic.Flag(key); }

std::string GameDataManager::GetData(const std::string& key, const std::string& fallback) {
  return Instance().m_MissionDataDic.Get(key, fallback);
}

void GameDataManager::SaveOperationDataOfMemory(const std::string& key) {
  // Reaches the disk with the next save of the operation data, whichever call causes it.
  if (IsLoaded()) Instance().m_MissionDataDic[key] = "1";
}

void GameDataManager::SaveArrayData(const std::string& key, const std::vector<std::string>& values) {
  if (values.empty() || !IsLoaded()) return;
  // operator[] creates an empty entry for a new key, which the next line then fills.
  std::string& list = Instance().m_MissionDataDic[key];
  // The separator goes in only if something is already there: "a;b" with {"c", "d"} becomes
  // "a;b;c;d", while an empty list becomes "c;d". Values already present are added again.
  list += fmt::format("{}{}", list.empty() ? "" : ";", fmt::join(values, ";"));
  SaveOperationData();
}

void GameDataManager::DeleteArrayData(const std::string& key, const std::vector<std::string>& values) {
  // Find does not create the key, so deleting from a list that never existed changes nothing and
  // writes nothing. An unloaded slot ends here too, as its dictionary is empty.
  std::string* list = Instance().m_MissionDataDic.Find(key);
  if (values.empty() || !list) return;
  std::vector<std::string> entries = text::Split(*list, ';');
  // Whole entries are compared, and every equal one goes: removing "1" from "12;1;3;1" leaves
  // "12;3".
  for (const std::string& value : values) std::erase(entries, value);
  *list = fmt::format("{}", fmt::join(entries, ";"));
  SaveOperationData();
}

bool GameDataManager::ContainsArrayData(const std::string& key, const std::vector<std::string>& values) {
  const std::string* list = Instance().m_MissionDataDic.Find(key);
  // An empty list of values gives true, even if the key is missing. With at least one value, a
  // missing key gives false.
  return std::ranges::all_of(values, [list](const std::string& value) { return list && text::Contains(*list, value); });
}

CluePtr GameDataManager::GetMissionClue(const std::string& id) {
  return IsLoaded() ? Instance().nowMissinClues.GetClueById(id) : nullptr;
}

RecordList<Clue> GameDataManager::GetMissionClues() { return Instance().nowMissinClues.Clues; }

CluePtr GameDataManager::AddClue(const std::string& id, bool save) {
  if (!IsLoaded()) return nullptr;
  // Played before the lookup, so the sound is heard for an unknown id too.
  SoundManager::Instance()->PlayEffect(SoundName::unLock_e);
  // This is the table's own shared record, not a copy. What is later changed through the returned
  // pointer changes the table's clue for the rest of the run.
  CluePtr clue = FindRecord(Instance().clues.m_CluesDataDic, id);
  if (!clue) Log::e("--------AddClue is null--------:" + id);
  Instance().nowMissinClues.AddClue(clue);
  if (save) SaveMissionClues();
  if (id == kMilestoneClue) GameAnalysis::SetUserLevel(kMilestoneLevel);
  // Runs after the clue has joined the list, so a check that reads the held clues can see it.
  if (MissionBase* mission = store::OpenMission()) mission->CheckGetClue();
  GameAnalysis::SetPoint("ClueID_" + id);
  return clue;
}

void GameDataManager::AddClues(const std::vector<std::string>& ids) {
  if (ids.empty() || !IsLoaded()) return;
  for (const std::string& id : ids) AddClue(id, true);
  // Posted once after the last clue; AddClue itself does not send this notification.
  store::Post(NotificationName::RefreshGetClue);
}

bool GameDataManager::IsCluesAnalyzeOk(const std::string& id) {
  const CluePtr clue = FindRecord(Instance().nowMissinClues.m_CluesDataDic, id);
  if (!clue) return false;
  // The clue's kind decides which state counts: StateAsk for kAsk, StateAnalyze for kAnalyze. A
  // clue of neither kind is never done, and neither is one the player does not hold.
  return clue->AnalyzeOrAsk == Clue::kAsk ? clue->StateAsk > 0
                                          : clue->AnalyzeOrAsk == Clue::kAnalyze && clue->StateAnalyze > 0;
}

bool GameDataManager::IsMissionClueAnalyzeAll() {
  return IsLoaded() && std::ranges::all_of(Instance().nowMissinClues.Clues, [](const CluePtr& clue) {
           if (clue->AnalyzeOrAsk != Clue::kAnalyze) return clue->StateAsk != 0;
           // State 0 fails, and state 1 passes only once the clue has been viewed; other values
           // pass without that. A loaded slot with no clues at all gives true.
           return clue->StateAnalyze != 0 && (clue->StateAnalyze != 1 || clue->IsView);
         });
}

void GameDataManager::SaveMissionClues() { Save(Instance().nowMissinClues, kCluesFile); }

void GameDataManager::ClearMissionClues() {
  Instance().nowMissinClues = {};
  SaveMissionClues();
}

void GameDataManager::AddAnalyzeingClue(const std::string& id) {
  std::vector<std::string>& queue = Instance().nowMissinClues.AnalyzeingClues;
  // A clue can wait in the queue only once; asking again neither saves nor notifies.
  if (!IsLoaded() || std::ranges::count(queue, id) > 0) return;
  queue.push_back(id);
  SaveMissionClues();
  store::Post(NotificationName::RefreshAnalyzeQueue);
}

void GameDataManager::RemoveAnalyzeingClue(const std::string& id) {
  std::vector<std::string>& queue = Instance().nowMissinClues.AnalyzeingClues;
  // Erasing one match is enough, since AddAnalyzeingClue refuses duplicates. An id that is not
  // queued ends here without a notification.
  const auto place = std::ranges::find(queue, id);
  if (place == queue.end()) return;
  queue.erase(place);
  store::Post(NotificationName::RefreshAnalyzeQueue);
}

int GameDataManager::GetAnalyzeingCount() { return static_cast<int>(Instance().nowMissinClues.AnalyzeingClues.size()); }

std::string GameDataManager::GetAnalyzeingClueByIndex(int index) {
  // Both bounds are checked while the index is still signed, before the cast below.
  if (index < 0 || index >= GetAnalyzeingCount()) return "";
  return Instance().nowMissinClues.AnalyzeingClues[static_cast<size_t>(index)];
}

CluePtr GameDataManager::GetAnalyzeingLeastFinishTime() {
  const CluesData& held = Instance().nowMissinClues;
  CluePtr first;
  // Starting limit for the search: a clue due at this moment or later is not returned.
  std::int64_t earliest = store::Now() + kFarFuture;
  for (const std::string& id : held.AnalyzeingClues) {
    const CluePtr clue = FindRecord(held.m_CluesDataDic, id);
    // Queued ids without a held clue are passed over. On a tie, >= keeps the clue that was queued
    // first. With none found the result is null.
    if (!clue || clue->ReasoningFinishTime >= earliest) continue;
    first = clue;
    earliest = clue->ReasoningFinishTime;
  }
  return first;
}

void GameDataManager::AddReason(const std::string& id, bool save) {
  if (!IsLoaded()) return;
  // An unknown id adds nothing and is not logged, though the save below still runs if asked for.
  if (const ReasonPtr reason = GetReasonById(id)) Instance().nowMissinReasons.AddReason(*reason);
  if (save) SaveMissionReason();
}

void GameDataManager::SaveMissionReason() { Save(Instance().nowMissinReasons, kReasonsFile); }
RecordList<Reason> GameDataManager::GetMissionReason() { return Instance().nowMissinReasons.Reasons; }
ReasonPtr GameDataManager::GetMissionReasonByID(const std::string& id) {
  return Instance().nowMissinReasons.GetReasonById(id);
}
ReasonPtr GameDataManager::GetReasonById(const std::string& id) { return Instance().reasons.GetReasonById(id); }
bool GameDataManager::HaveReasonMapData() { return !Instance().reasonMapDatas.reasonMapDatas.empty(); }
void GameDataManager::AddReasonMapData(const ReasonMapData& node) {
  Instance().reasonMapDatas.reasonMapDatas.push_back(node);
}

RolePtr GameDataManager::GetMissionRoleByID(const std::string& id) {
  const GameDataManager& data = Instance();
  const std::vector<NormalShowRoleInfo>& rows = data.normalShowRole.DefaultRole;
  // The index counts from 0 and the table's ids from 1, so index 2 looks for "3". Searching
  // backwards makes the last row win if an id occurs twice.
  const auto row =
      std::ranges::find(rows.rbegin(), rows.rend(), std::to_string(LastMission() + 1), &NormalShowRoleInfo::ID);
  // The first test must stay in front: rend() may not be dereferenced.
  const bool known_from_start = row != rows.rend() && std::ranges::count(row->RoleIDS, id) > 0;
  // Roles known from the start come from the full table without being unlocked; any other must
  // have been added to this case.
  return (known_from_start ? data.roleData : data.missionRole).GetRoleById(id);
}

RolePtr GameDataManager::AddRole(const std::string& id, bool save) {
  if (!IsLoaded()) return nullptr;
  const RolePtr listed = Instance().roleData.GetRoleById(id);
  if (!listed) {
    // NamesSomething decides only whether the unknown id is logged. The result is null in both
    // cases.
    if (store::NamesSomething(id)) Log::e("添加解锁角色失败! RoleID:" + id);
    return nullptr;
  }
  RolePtr held = Instance().missionRole.AddRole(*listed);
  if (save) SaveMissionCharacter();
  store::Post(NotificationName::RefreshRedIcon);
  return held;
}

std::string GameDataManager::GetRoleNameByID(const std::string& id) {
  const RolePtr role = Instance().roleData.GetRoleById(id);
  return role ? role->NameID : "";
}

void GameDataManager::SaveMissionCharacter() { Save(Instance().missionRole, kRolesFile); }
RecordList<RoleInfo> GameDataManager::GetMissionRole() { return Instance().missionRole.RoleData; }

GuessPtr GameDataManager::GetGuessDataInfo(const std::string& id) { return FindRecord(Instance().mGuessDataDic, id); }

GuessPtr GameDataManager::GetMissionGuessInfoByID(const std::string& id) {
  return Instance().missionGuessData.GetGuessInfoById(id);
}

GuessPtr GameDataManager::AddGuess(const std::string& id, bool save) {
  if (!IsLoaded()) return nullptr;
  GuessPtr listed = GetGuessDataInfo(id);
  if (!listed) {
    if (store::NamesSomething(id)) Log::e("添加猜想失败!-没有对应的猜想:" + id);
    return nullptr;
  }
  // The case's list receives the guess, but the caller gets the table's record back.
  // GetMissionGuessInfoByID finds the one held by the case.
  Instance().missionGuessData.AddGuessInfo(*listed);
  if (save) SaveMissionGuessData();
  store::Post(NotificationName::RefreshRedIcon);
  return listed;
}

RecordList<GuessDataInfo> GameDataManager::GetMissionGuess() { return Instance().missionGuessData.GuessData; }

void GameDataManager::RemoveMissionGuess(const std::string& id) {
  Instance().missionGuessData.RemoveGuess(id);
  SaveMissionGuessData();
}

void GameDataManager::SaveMissionGuessData() { Save(Instance().missionGuessData, kGuessesFile); }

bool GameDataManager::IsAllGuessOk() {
  const MissionBase* mission = store::OpenMission();
  if (!mission) return false;
  return std::ranges::all_of(
      Instance().mGuessDataDic, [number = MissionNumber(mission->m_MissionName)](const auto& entry) {
        const std::string& id = entry.first;
        // The digits after 'G' carry the case number in their thousands: "G2015" gives 2015 / 1000
        // = 2, so it belongs to case 2. Digits that do not parse count as 0.
        const bool of_this_case =
            id.starts_with('G') && text::ParseInt(id.substr(1)).value_or(0) / kGuessesPerCase == number;
        // Guesses of other cases and tutorial guesses pass untested. The rest need a verified map,
        // whether or not the player has found the guess yet.
        return !of_this_case || IsTutorialGuess(id) || IsMissionGuessVerify(id);
      });
}

GuessMapPtr GameDataManager::GetMissionGuessMapDataByID(const std::string& guess_id) {
  return Instance().missonGRMapData.GetItemById(guess_id);
}

void GameDataManager::NewGuessMap(const std::string& guess_id) {
  if (IsLoaded()) Instance().missonGRMapData.NewGuessReasonMapItem(guess_id);
  // Needs no check of its own, as Save skips an unloaded slot.
  SaveMissionGuessMapData();
}

GuessMapPtr GameDataManager::AddGuessMap(const GuessMapPtr& item) {
  if (IsLoaded()) Instance().missonGRMapData.AddGuessReasonMapItem(item);
  SaveMissionGuessMapData();
  return item;
}

void GameDataManager::RemoveMissionGuessMapData(const std::string& guess_id) {
  Instance().missonGRMapData.RemoveMapData(guess_id);
  SaveMissionGuessMapData();
}

void GameDataManager::SaveMissionGuessMapData() { Save(Instance().missonGRMapData, kMapsFile); }

RecordList<GuessReasonMapItem> GameDataManager::GetMissionVerifyMapData() {
  // A copy of the list, so the filter below removes nothing from the slot. The maps themselves are
  // still shared with it.
  RecordList<GuessReasonMapItem> maps = Instance().missonGRMapData.GRMapInfoList;
  std::erase_if(maps, [](const GuessMapPtr& map) { return !map->IsVerify; });
  return maps;
}

bool GameDataManager::IsMissionGuessAllVerify() {
  const auto& maps = Instance().missonGRMapData.GRMapInfoList;
  // The count catches guesses that have no map yet: three guesses with two verified maps give
  // false. A loaded slot with no guesses and no maps gives true.
  return IsLoaded() && maps.size() >= Instance().missionGuessData.GuessData.size() &&
         std::ranges::all_of(maps, &GuessReasonMapItem::IsVerify);
}

bool GameDataManager::IsMissionGuessVerify(const std::string& guess_id) {
  return std::ranges::any_of(Instance().missonGRMapData.GRMapInfoList,
                             [&guess_id](const GuessMapPtr& map) { return map->GusesID == guess_id && map->IsVerify; });
}

int GameDataManager::LastMission() {
  // A review answers from memory, so replaying an old chapter never moves the saved progress.
  return Instance().isCaseBackGame ? Instance().caseBackMision : IntSetting("LastMission");
}

void GameDataManager::SetLastMission(int index) {
  if (Instance().isCaseBackGame) {
    Instance().caseBackMision = index;
  } else {
    SaveSetting("LastMission", std::to_string(index));
  }
}

bool GameDataManager::IsNowMission(MissionName name) { return static_cast<int>(name) == LastMission(); }
bool GameDataManager::IsNowMission5() { return IsNowMission(MissionName::Mission5); }

bool GameDataManager::IsMissionUnLock(MissionName name) {
  // The first three need no setting. Later ones need a flag such as "Mission4Unlock". The range
  // test relies on the order of the enum's values.
  return (name >= MissionName::Mission1 && name <= MissionName::Mission3) ||
         GetSetttingData(ToString(name) + "Unlock", false);
}

bool GameDataManager::IsCloseCaseOK_1() {
  // The review's flag lives in its slot, so it reads as false until that slot is loaded.
  return Instance().isCaseBackGame ? GetOperationData(kReviewTutorialClosed) : GetSetttingData(kTutorialClosed, false);
}

void GameDataManager::SetIsCloseCaseOK_1(bool value) {
  if (Instance().isCaseBackGame) {
    SaveOperationData(kReviewTutorialClosed, "1");
  } else {
    SaveFlagSetting(kTutorialClosed, value);
  }
}

CloseCasePtr GameDataManager::GetCloseCaseData() {
  const MissionBase* mission = store::OpenMission();
  if (!mission) {
    // With no mission open there is no case number to look up. The message tells whether the game
    // manager is missing too.
    Log::e(GameManager::Exists() ? "MissionManager.m_MissionNow is Null" : "MissionManager is Null");
    return nullptr;
  }
  const RecordIndex<CloseCaseInfo>& closings = Instance().mCloseCaseDataDic;
  // The number is appended as text, not added: case 3 gives "CC1003" and case 10 gives "CC10010".
  const std::string key = fmt::format("CC100{}", MissionNumber(mission->m_MissionName));
  CloseCasePtr closing = FindRecord(closings, key);
  if (!closing) Log::e(fmt::format("未找到{0} mCloseCaseDataDic数据长度:{1}", key, closings.size()));
  return closing;
}
