/*
 * Holds the reason records and the map entries that refer to them. Each struct's JsonFields hands
 * its fields to a visitor under their stored key names, so renaming a key breaks existing data.
 * ReasonsData pairs a list with an index of shared pointers, so both can lead to the same record.
 */
#pragma once

#include "game/records/record_index.h"

// What the player has learnt from a clue: the pieces that fill deduction maps.
struct Reason {
  std::string ID;
  std::string NameID;
  std::string DescribeID;
  std::vector<int> Lv1Reasons;
  std::vector<int> Lv2Reasons;
  std::vector<int> Lv3Reasons;
  std::string ChatID;
  int Archive = 0;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("NameID", NameID);
    field("DescribeID", DescribeID);
    field("Lv1Reasons", Lv1Reasons);
    field("Lv2Reasons", Lv2Reasons);
    field("Lv3Reasons", Lv3Reasons);
    field("ChatID", ChatID);
    field("Archive", Archive);
  }
};
using ReasonPtr = std::shared_ptr<Reason>;

struct ReasonsData {
  RecordList<Reason> Reasons;
  RecordIndex<Reason> m_ReasonsDataDic;

  void Init();
  ReasonPtr GetReasonById(const std::string& id) const;
  // Keeps a copy, unless the id is held already.
  void AddReason(const Reason& reason);
  // The index is not visited, so it is neither written nor filled when the list is read.
  void JsonFields(auto& field) { field("Reasons", Reasons); }
};

struct ReasonMapData {
  // Stored as a nested object with its own "x" and "y".
  struct GridPos {
    float x = 0;
    float y = 0;

    void JsonFields(auto& field) {
      field("x", x);
      field("y", y);
    }
  };

  std::string reasonID;
  bool canTouch = false;
  int reasonLv = 0;
  GridPos gridPos;
  // A number, although reasonID is text: the two need a conversion before they can be compared.
  int parentItemReasonID = 0;

  void JsonFields(auto& field) {
    field("reasonID", reasonID);
    field("canTouch", canTouch);
    field("reasonLv", reasonLv);
    field("gridPos", gridPos);
    field("parentItemReasonID", parentItemReasonID);
  }
};

struct ReasonMapDatas {
  std::vector<ReasonMapData> reasonMapDatas;

  void JsonFields(auto& field) { field("reasonMapDatas", reasonMapDatas); }
};
