#pragma once

#include "game/records/record_index.h"

// One cell of a deduction map.
struct GuessNeedReasons {
  std::string ReasonID;  // The right one.
  std::vector<std::string> ChoiceReasonIDS;
  std::string CReasonErrChatID;
  bool isLookAd = false;  // A video has revealed the answer.
  std::vector<std::string> ChoiceErrIDs;

  void AddErrIDs(const std::string& id);
  bool IsInErrIds(const std::string& id) const;
  void JsonFields(auto& field) {
    field("ReasonID", ReasonID);
    field("ChoiceReasonIDS", ChoiceReasonIDS);
    field("CReasonErrChatID", CReasonErrChatID);
    field("isLookAd", isLookAd);
    field("ChoiceErrIDs", ChoiceErrIDs);
  }
};

struct GuessDataInfo {
  std::string GuessID;
  std::string GuessName;
  std::string GuessDescription;
  std::string VerificationHp;
  bool isNew = true;
  std::vector<::GuessNeedReasons> GuessNeedReasons;

  std::string GetErrChatIDByID(const std::string& reason_id) const;
  void JsonFields(auto& field) {
    field("GuessID", GuessID);
    field("GuessName", GuessName);
    field("GuessDescription", GuessDescription);
    field("VerificationHp", VerificationHp);
    field("isNew", isNew);
    field("GuessNeedReasons", GuessNeedReasons);
  }
};
using GuessPtr = std::shared_ptr<GuessDataInfo>;
using NeedReasonPtr = std::shared_ptr<GuessNeedReasons>;

// A cell that keeps its guess alive, for holding across callbacks. Null past the last cell.
NeedReasonPtr NeedReasonAt(const GuessPtr& guess, std::size_t index);

struct JsonGuessData {
  RecordList<GuessDataInfo> GuessData;
  RecordIndex<GuessDataInfo> m_GuessDataDic;

  void Init();
  GuessPtr GetGuessInfoById(const std::string& id) const;
  // Keeps a copy, unless the id is held already.
  void AddGuessInfo(const GuessDataInfo& guess);
  void RemoveGuess(const std::string& id);
  void JsonFields(auto& field) { field("GuessData", GuessData); }
};
