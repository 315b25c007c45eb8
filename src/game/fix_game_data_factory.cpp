/*
 * Compares saved progress with what it should have granted and adds missing guesses, clues and
 * roles. FixGameData gathers the cases from two config tables, the essential paragraphs and the
 * grants-due marks in the operation data. A grant is looked up before it is added, so what is
 * already there is not granted twice.
 */
#include "game/fix_game_data_factory.h"

#include "core/text.h"
#include "game/game_data_manager.h"
#include "game/store_support.h"
#include "missions/mission_manager.h"

namespace {

// Paragraphs that play only once and grant something that their case cannot do without.
std::vector<std::string> EssentialParagraphs(MissionName mission) {
  // A mission not named here gets an empty list, and FixData then does nothing.
  switch (mission) {
    case MissionName::Mission1:
      return {"S6003", "S6018"};
    case MissionName::Mission2:
      return {"S6052", "S6053", "S6061", "S6073", "SS1217"};
    case MissionName::Mission3:
      return {"S6104", "SS2014"};
    case MissionName::Mission4:
      return {"S6142", "S6147", "S6150", "SS1416"};
    case MissionName::Mission5:
      return {"S6169", "S6173", "S6174", "SS1536"};
    case MissionName::Mission6:
      return {"S7002", "S7007", "S7017", "S7018", "S7020", "S7025", "SS1627", "SS1632"};
    case MissionName::Mission7:
      return {"S8003", "S8016", "S8020", "SS1704", "SS1708", "SS1720"};
    case MissionName::Mission8:
      return {"S8024", "S80251", "S80291", "S8030", "S8031", "S8032"};
    case MissionName::Mission9:
      return {"S9008", "S9011", "S9012", "S9014", "S9019", "S9024", "S9025", "SS1913", "SS1919", "SS1920", "SS1930"};
    case MissionName::Mission10:
      return {"S10008", "S10021", "S1009", "S10010", "SS10014", "SS10016", "SS10026", "S10027", "SS10030", "SS10031"};
  }
  return {};
}

bool WasStarted(const std::string& paragraph_id) {
  // A dialogue can be on record under its id or with Pre in front, such as PreS6003; either
  // counts.
  return GameDataManager::GetWatchChatData(paragraph_id) || GameDataManager::GetWatchChatData("Pre" + paragraph_id);
}

void FixParagraph(const std::string& id) {
  // An id without a paragraph is passed over.
  if (const auto paragraph = GameDataManager::GetChatParagraph(id)) FixGameDataFactory::FixData2(*paragraph);
}

}  // namespace

void FixGameDataFactory::FixGameData() {
  const GameDataManager& data = GameDataManager::Instance();
  const MissionName mission = MissionManager::nowMissionName();
  data.FixGameDataConfig().GetLinqTest();
  FixGuessData(data.FixGameDataConfig().GetFixDataItemsByMissionName(mission));
  FixRoleData(data.FixRoleConf().GetFixDataItemsByMissionName(mission));
  FixData(EssentialParagraphs(mission));

  // A copy: a clue that is given back can start a dialogue, which writes operation data.
  const SavedDictionary operations = data.m_MissionDataDic;
  for (const auto& [key, value] : operations) {
    const size_t mark = key.find(kGrantsDuePrefix);
    // xxchat_S6003 leads to S6003. The mark itself shows that the grants are due, so WasStarted is
    // not asked.
    if (mark != std::string::npos) FixParagraph(std::string(key).erase(mark, kGrantsDuePrefix.size()));
  }
}

void FixGameDataFactory::FixGuessData(const std::vector<FixGameDataConfig::FixDataItem>& rows) {
  for (const auto& row : rows) {
    // A row holds an analysed clue and the guess it yields, parted by a comma; a row of another
    // shape is skipped.
    const std::vector<std::string> parts = text::Split(row.FixData1, ',');
    if (parts.size() == 2 && GameDataManager::IsCluesAnalyzeOk(parts[0])) FixGuess(parts[1]);
  }
}

void FixGameDataFactory::FixRoleData(const std::vector<FixRoleConfig::FixRoleItem>& rows) {
  for (const auto& row : rows) {
    const std::vector<std::string> parts = text::Split(row.FixData, ',');
    if (parts.size() != 2 || !WasStarted(parts[0])) continue;
    // A row such as S6003,a;b gives roles a and b once S6003 was started.
    for (const std::string& role : text::Split(parts[1], ';')) FixRole(role);
  }
}

void FixGameDataFactory::FixData(const std::vector<std::string>& paragraph_ids) {
  for (const std::string& id : paragraph_ids) {
    // A paragraph the player has not reached must grant nothing yet.
    if (WasStarted(id)) FixParagraph(id);
  }
}

void FixGameDataFactory::FixData2(const ChatIdData& paragraph) {
  // GuessID may name nothing; FixGuess filters that out, so it needs no test here.
  FixGuess(paragraph.GuessID);
  for (const std::string& clue : paragraph.ClueIds()) {
    if (!GameDataManager::GetMissionClue(clue)) GameDataManager::AddClue(clue, true);
  }
  for (const std::string& role : SplitRoleIds(paragraph.RoleID)) FixRole(role);
}

void FixGameDataFactory::FixGuess(const std::string& guess_id) {
  if (!store::NamesSomething(guess_id) || GameDataManager::GetMissionGuessInfoByID(guess_id)) return;
  // Taken away on purpose: back again, they would light the red dot for nothing.
  if (IsTutorialGuess(guess_id) && GameDataManager::GetOperationData("CloseCaseOK_1")) return;
  GameDataManager::AddGuess(guess_id, true);
}

void FixGameDataFactory::FixRole(const std::string& role_id) {
  // An empty id is dropped here, so callers can pass the parts of a split list as they are.
  if (!role_id.empty() && !GameDataManager::GetMissionRoleByID(role_id)) GameDataManager::AddRole(role_id, true);
}
