#pragma once

#include "game/records/record_index.h"

// A filled cell of a deduction map.
struct GRMapInfo {
  int index = 0;
  std::string ReasonID;       // What the player put there.
  std::string RightReasonID;  // Identifies the cell.
  bool IsShowErrTip = false;

  void JsonFields(auto& field) {
    field("index", index);
    field("ReasonID", ReasonID);
    field("RightReasonID", RightReasonID);
    field("IsShowErrTip", IsShowErrTip);
  }
};

// The player's work on one guess.
struct GuessReasonMapItem {
  std::string GusesID;
  bool IsVerify = false;         // Verified as right.
  bool IsAlreadyVerify = false;  // Verified at least once, right or wrong.
  std::vector<GRMapInfo> GRMapInfoList;

  // Points into the list: use it at once.
  GRMapInfo* GetGRMapInfoByRightID(const std::string& id);
  void JsonFields(auto& field) {
    field("GusesID", GusesID);
    field("IsVerify", IsVerify);
    field("IsAlreadyVerify", IsAlreadyVerify);
    field("GRMapInfoList", GRMapInfoList);
  }
};
using GuessMapPtr = std::shared_ptr<GuessReasonMapItem>;

struct GuessReasonMapData {
  RecordList<GuessReasonMapItem> GRMapInfoList;
  RecordIndex<GuessReasonMapItem> m_DataDic;

  void Init();
  GuessMapPtr GetItemById(const std::string& id) const;
  void NewGuessReasonMapItem(const std::string& id);
  // Keeps a copy of a new map. A held map takes only the cells and IsVerify, and may itself be the argument.
  void AddGuessReasonMapItem(const GuessMapPtr& item);
  void RemoveMapData(const std::string& id);
  void JsonFields(auto& field) { field("GRMapInfoList", GRMapInfoList); }
};
