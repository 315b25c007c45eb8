#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/config_interstitial_ad.h"
#include "core/mission_name.h"
#include "game/records/chat_data.h"
#include "game/records/close_case.h"
#include "game/records/clue.h"
#include "game/records/fix_config.h"
#include "game/records/guess.h"
#include "game/records/guess_map.h"
#include "game/records/reason.h"
#include "game/records/role.h"
#include "game/records/ticket_data_config.h"
#include "game/records/tip_data.h"
#include "game/saved_dictionary.h"

// Owns the content tables and all of the player's progress, and writes every change to its save file at once.
// Operations are static; the state is reached as GameDataManager::Instance().field.
class GameDataManager {
 public:
  static constexpr int resumeHpTime = 300;  // Seconds for each point.
  static constexpr int maxHp = 80;          // Where regeneration stops; gifts can take HP higher.
  static constexpr int AdMaxCount = 200000;
  static constexpr int AdMaxCount1 = 100000;

  // Safe at any time: until Init, the tables are empty and settings read as their defaults.
  static GameDataManager& Instance();
  // Needs the bundle "gamedatas". Throws on a duplicate id or an unreadable repair or ticket table.
  static void Init();

  // Settings.
  static void InitSettingData();
  static bool GetSetttingData(const std::string& key, bool fallback);
  static std::string GetSetttingData(const std::string& key, const std::string& fallback);
  // Keeps a string literal from being taken for a bool.
  static std::string GetSetttingData(const std::string& key, const char* fallback);
  static void SaveSetting(const std::string& key, const std::string& value);
  static void ClearSetting();
  static int Language();  // A code of game/language.h, or -1 before the first run has chosen one.
  static void SetLanguage(int code);
  static bool IsNarrativeOk();
  static void SetIsNarrativeOk(bool value);
  static bool IsAppraise();
  static void SetIsAppraise(bool value);
  static bool IsOpenSound();
  static void SetIsOpenSound(bool value);
  static int TTAdLockCount();
  static void SetTTAdLockCount(int value);

  // Tutorial flags and watched dialogues. A case review has its own.
  static bool GetGuideData(const std::string& key, bool isCaseBack = false);
  static bool IsGuideOk();
  static void SaveGuideData(const std::string& key);
  static void ClearGuide();
  static bool GetWatchChatData(const std::string& paragraph_id);
  static void SaveWatchChatData(const std::string& paragraph_id);
  static void ClearSayChatData();

  // The economy. Setters store no less than 0 and post the counter's notification; callers check what they can pay.
  static int HP();
  static void SetHP(int value);
  static int Gold();
  static void SetGold(int value);
  static int TipNum();
  static void SetTipNum(int value);
  static int Tickets();
  static void SetTickets(int value);
  static int MaxAnalyzeQueue();
  static void SetMaxAnalyzeQueue(int value);

  // The seven daily gifts.
  static int SignDay();
  static void SetSignDay(int value);
  static std::int64_t LastSignTime();
  static bool IsSignToday();  // True while a gift is waiting.
  static std::int64_t RemainSignTime();
  static void UpdateLastSignTime();

  // Videos watched in this hour (AdCount) and in these six hours (AdCount2), and when each count starts again.
  static int AdCount();
  static void SetAdCount(int value);
  static int AdCount2();
  static void SetAdCount2(int value);
  static std::int64_t AdRefenshTime();
  static void SetAdRefenshTime(std::int64_t time);
  static std::int64_t AdRefenshTime2();
  static void SetAdRefenshTime2(std::int64_t time);

  // Regeneration. These three are preferences, as OutGameTime changes every second.
  static std::int64_t HPOverTime();  // When HP will be full; 0 when it is.
  static void SetHPOverTime(std::int64_t time);
  static std::int64_t OutGameTime();  // The last tick.
  static void SetOutGameTime(std::int64_t time);
  static std::int64_t FOverTime();
  static void SetFOverTime(std::int64_t time);
  // Grants the HP earned while the tick was not running.
  static void InitTimeData();
  // The tick: every frame while a case is being played.
  void Update(float delta_seconds);

  // A case's save slot. The index may name no mission, which gives an empty slot of that name.
  static void InitMissinData(int mission_index);
  // Forgets the loaded slot, so that nothing writes it back after its files are deleted.
  static void UnloadMissionData();
  // Deletes the six files of a slot such as "Mission3" or "Mission3_Back".
  static void DeleteMissionFiles(const std::string& slot);
  static void ClearMissionDatas(int mission_index);

  // What has happened in the case's scenes. Saving a key also offers it as a point for an interstitial.
  static void SaveOperationData(const std::string& key, const std::string& value);
  static void SaveOperationData();
  static void SaveData(const std::string& key, const std::string& value);
  static bool GetOperationData(const std::string& key);
  static std::string GetData(const std::string& key, const std::string& fallback);
  static void SaveOperationDataOfMemory(const std::string& key);
  static void SaveArrayData(const std::string& key, const std::vector<std::string>& values);
  static void DeleteArrayData(const std::string& key, const std::vector<std::string>& values);
  static bool ContainsArrayData(const std::string& key, const std::vector<std::string>& values);

  // Clues. Lists are snapshots, safe to walk while they change; the records in them are the live ones.
  static CluePtr GetMissionClue(const std::string& id);
  static RecordList<Clue> GetMissionClues();
  static CluePtr AddClue(const std::string& id, bool save);  // Returns the table's record.
  static void AddClues(const std::vector<std::string>& ids);
  static bool IsCluesAnalyzeOk(const std::string& id);
  static bool IsMissionClueAnalyzeAll();
  static void SaveMissionClues();
  static void ClearMissionClues();
  static void AddAnalyzeingClue(const std::string& id);
  static void RemoveAnalyzeingClue(const std::string& id);
  static int GetAnalyzeingCount();
  static std::string GetAnalyzeingClueByIndex(int index);
  static CluePtr GetAnalyzeingLeastFinishTime();

  // Reasons.
  static void AddReason(const std::string& id, bool save);
  static void SaveMissionReason();
  static RecordList<Reason> GetMissionReason();
  static ReasonPtr GetMissionReasonByID(const std::string& id);
  static ReasonPtr GetReasonById(const std::string& id);
  static bool HaveReasonMapData();
  static void AddReasonMapData(const ReasonMapData& node);

  // Roles.
  static RolePtr GetMissionRoleByID(const std::string& id);  // Also finds the chapter's default roles.
  static RolePtr AddRole(const std::string& id, bool save);  // Returns the case's record.
  static std::string GetRoleNameByID(const std::string& id);
  static void SaveMissionCharacter();
  static RecordList<RoleInfo> GetMissionRole();

  // Guesses.
  static GuessPtr GetGuessDataInfo(const std::string& id);
  static GuessPtr GetMissionGuessInfoByID(const std::string& id);
  static GuessPtr AddGuess(const std::string& id, bool save);  // Returns the table's record.
  static RecordList<GuessDataInfo> GetMissionGuess();
  static void RemoveMissionGuess(const std::string& id);
  static void SaveMissionGuessData();
  static bool IsAllGuessOk();

  // Deduction maps.
  static GuessMapPtr GetMissionGuessMapDataByID(const std::string& guess_id);
  static void NewGuessMap(const std::string& guess_id);
  static GuessMapPtr AddGuessMap(const GuessMapPtr& item);  // Returns the argument, which may not be the held map.
  static void RemoveMissionGuessMapData(const std::string& guess_id);
  static void SaveMissionGuessMapData();
  static RecordList<GuessReasonMapItem> GetMissionVerifyMapData();
  static bool IsMissionGuessAllVerify();
  static bool IsMissionGuessVerify(const std::string& guess_id);

  // Chapters. LastMission is an index, 10 when all are solved; during a case review it is the reviewed chapter.
  static int LastMission();
  static void SetLastMission(int index);
  static bool IsNowMission(MissionName name);
  static bool IsNowMission5();
  static bool IsMissionUnLock(MissionName name);
  static bool IsCloseCaseOK_1();
  static void SetIsCloseCaseOK_1(bool value);
  static CloseCasePtr GetCloseCaseData();

  // Hints.
  static bool IsTipUnLock(int id);
  static void AddUnLockTip(int id);
  static void ClearGameTipData();

  // Dialogue. Null and "" for an id that the tables lack.
  static std::shared_ptr<ChatIdData> GetChatParagraph(const std::string& paragraph_id);
  static std::string GetChatSpeaker(const std::string& line_id);

  const ::FixGameDataConfig& FixGameDataConfig() const { return m_FixGameData; }
  const FixRoleConfig& FixRoleConf() const { return m_FixRoleData; }
  const TicketDataConfig& TicketConfig() const { return m_TicketDataConfig; }

  // Tables.
  RecordIndex<ChatIdData> m_ChatParagraphDic;
  std::map<std::string, std::string, std::less<>> m_ChatManDic;  // Line id to speaker; LanguageManager fills it.
  RecordIndex<GuessDataInfo> mGuessDataDic;
  RecordIndex<CloseCaseInfo> mCloseCaseDataDic;
  CluesData clues;
  ReasonsData reasons;
  RoleDatas roleData;
  NormalShowRole normalShowRole;
  CaseBackData caseBackData;
  TipData tipData;
  std::optional<Config_InterstitialAd> InterstitialAdCfg;
  ::FixGameDataConfig m_FixGameData;
  FixRoleConfig m_FixRoleData;
  TicketDataConfig m_TicketDataConfig;

  // Saves of the whole game.
  std::optional<SavedDictionary> m_SettingDic;
  SavedDictionary m_GuideDic;
  SavedDictionary m_GuideDic2;  // The case review's.
  std::optional<SavedDictionary> m_ChatDataDic;
  SavedDictionary m_ChatDataDic1;
  GameTips gameTips;
  ReasonMapDatas reasonMapDatas;

  // The loaded slot: all empty while the name is.
  std::string m_MissionDataFileName;
  SavedDictionary m_MissionDataDic;
  CluesData nowMissinClues;
  ReasonsData nowMissinReasons;
  RoleDatas missionRole;
  JsonGuessData missionGuessData;
  GuessReasonMapData missonGRMapData;

  // This run only.
  std::int64_t ServerTime = 0;  // The trusted time at which the process started.
  std::int64_t mfOverTime = 0;  // When the next HP point is due; 0 when none is.
  bool IsGameDataInit = false;
  bool IsDebugTest = false;
  bool IsShowAd = true;      // The ads switch: clearing the data turns it back on; the house ads show regardless.
  bool IsRole2Main = false;  // The second detective speaks as the player.
  bool guideing = false;     // A tutorial step is running, so the low-HP tutorial waits.
  bool isCaseBackGame = false;
  int caseBackMision = 0;
  float attackTimer = 0;  // Until the next once-a-second step.
  float attackTime = 1;

 private:
  static int IntSetting(const std::string& key, int fallback = 0);
  static void SaveFlagSetting(const std::string& key, bool value);
  // All of a slot's files but the operation data.
  static void DeleteMissionRecords(const std::string& slot);

  void InitConfigData();
  void InitChatsData();
  void InitCluesData();
  void InitReasonsData();
  void InitGuide();
  void InitTipData();
  void FunUpdate();
  void FinishDueAnalyses();
};
