#pragma once

#include <cstdint>

#include "game/records/record_index.h"

// A row of the clue table; a case keeps its own copy, with the player's progress, of each clue found.
struct Clue {
  static constexpr int kAnalyze = 1;
  static constexpr int kAsk = 2;

  std::string ID;
  std::string NameID;
  int AnalyzeOrAsk = 0;
  int AnalyzeTime = 0;  // Seconds.
  std::string RoleID;
  std::string ReasonID;
  std::string DescribeID;  // Two text ids: "description;result".
  std::string ChatID;
  std::string GuessID;
  std::string AskHp = "0";
  std::string AnalyzeHp = "0";
  bool isNewAsk = false;
  bool isNew = true;
  std::vector<std::string> AskRoles;
  int StateAsk = 0;
  int StateAnalyze = 0;
  bool IsAnalyze = false;  // Running now.
  bool IsView = false;
  std::int64_t ReasoningFinishTime = -1;  // Trusted Unix seconds; -1 when none runs or it is due at once.
  bool IsLookVideo = false;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("NameID", NameID);
    field("AnalyzeOrAsk", AnalyzeOrAsk);
    field("AnalyzeTime", AnalyzeTime);
    field("RoleID", RoleID);
    field("ReasonID", ReasonID);
    field("DescribeID", DescribeID);
    field("ChatID", ChatID);
    field("GuessID", GuessID);
    field("AskHp", AskHp);
    field("AnalyzeHp", AnalyzeHp);
    field("isNewAsk", isNewAsk);
    field("isNew", isNew);
    field("AskRoles", AskRoles);
    field("StateAsk", StateAsk);
    field("StateAnalyze", StateAnalyze);
    field("IsAnalyze", IsAnalyze);
    field("IsView", IsView);
    field("ReasoningFinishTime", ReasoningFinishTime);
    field("IsLookVideo", IsLookVideo);
  }
};
using CluePtr = std::shared_ptr<Clue>;

struct CluesData {
  RecordList<Clue> Clues;
  std::vector<std::string> AnalyzeingClues;
  RecordIndex<Clue> m_CluesDataDic;

  void Init();
  CluePtr GetClueById(const std::string& id) const;
  // Keeps a copy, unless the id is held already.
  void AddClue(const CluePtr& clue);
  void JsonFields(auto& field) {
    field("Clues", Clues);
    field("AnalyzeingClues", AnalyzeingClues);
  }
};
