/*
 * Defines the records behind the hints: the hint table, the bought ids, the translated texts and
 * the skip rules. TipManager reads most of these tables and applies the rules to its AlreadyBuyTip
 * records.
 */
#pragma once

#include "game/records/record_index.h"

struct TipsInfo {
  int ID = 0;
  std::string picName;
  int useGold = 0;  // In tip points.
  bool unlock = false;
  std::string condition;  // The hint's goal: ","-separated "IsClueOK_<id>", "IsGuessOK_<id>" or operation flags.
  std::string inScene;

  // The hint's ID is itself the mission's number, so two hints for one mission would share it, and
  // GetTipInfoByID finds the first.
  int GetMissionId() const { return ID; }
  void JsonFields(auto& field) {
    field("ID", ID);
    field("picName", picName);
    field("useGold", useGold);
    field("unlock", unlock);
    field("condition", condition);
    field("inScene", inScene);
  }
};
using TipsInfoPtr = std::shared_ptr<TipsInfo>;

struct TipData {
  RecordList<TipsInfo> TipConsume;

  TipsInfoPtr GetTipInfoByID(int id) const;
  // Removes one record at most; an unknown id changes nothing.
  void RemoveTipInfoByID(int id);
  void JsonFields(auto& field) { field("TipConsume", TipConsume); }
};

// The hints that the player has bought, in that order.
struct GameTips {
  std::vector<int> TipIDs;

  void Init() { TipIDs.clear(); }
  bool IsUnLock(int id) const;
  bool AddUnLock(int id);
  void JsonFields(auto& field) { field("TipIDs", TipIDs); }
};

// Shared by GameTips and TipManager, whose ids are numbers and texts.
void LogTipBoughtTwice(const std::string& id);

struct Tipword {
  std::string ID, TextCN, TextEN, TextJP, TextRok, TextCht;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("TextCN", TextCN);
    field("TextEN", TextEN);
    field("TextJP", TextJP);
    field("TextRok", TextRok);
    field("TextCht", TextCht);
  }
};

struct TipswordConfig {
  std::vector<Tipword> Tipsword;

  void JsonFields(auto& field) { field("Tipsword", Tipsword); }
};

// TipManager matches a rule by ID when that hint is bought, or by Condition in CheckNeedSkipTip.
// CloseTips "12_1,12_2" then names two records.
struct SkipTip {
  std::string ID;
  std::string Condition;
  std::string CloseTips;  // ","-separated ids that become complete.

  void JsonFields(auto& field) {
    field("ID", ID);
    field("Condition", Condition);
    field("CloseTips", CloseTips);
  }
};

struct NeedSkipTip {
  std::vector<SkipTip> needSkipTip;

  void JsonFields(auto& field) { field("needSkipTip", needSkipTip); }
};

struct AlreadyBuyTip {
  std::string ID;  // "<mission>_<number>".
  // Starts false for a bought hint, and true for one that a skip rule adds.
  bool IsComplete = false;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("IsComplete", IsComplete);
  }
};
