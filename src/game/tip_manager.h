#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/assets.h"
#include "engine/scene/component.h"
#include "game/records/tip_data.h"

// The hints' texts. It can also keep records of bought and skipped hints, but the game keeps those in GameDataManager,
// under the same file name and in another form: do not write both.
class TipManager : public engine::Component {
 public:
  static TipManager& Instance();

  void Init(const std::string& table, const std::string& word_table, const std::string& save_name);
  void Init(const engine::TextAssetPtr& table);
  void InitTipWord(const engine::TextAssetPtr& table);
  void InitNeedSkipTip(const engine::TextAssetPtr& table);

  // In the current language; empty for an unknown id.
  std::string GetTipWord(const std::string& id) const;
  TipsInfoPtr GetTipInfoByID(const std::string& id) const;
  RecordList<TipsInfo> GetNowMissionAllTipsInfo(int mission_number) const;

  static void AddUnLockTip(const std::string& id) { Instance().AddUnLock(id); }
  bool AddUnLock(const std::string& id);
  bool IsUnLock(const std::string& id) { return GetAlreadyBuyTip(id) != nullptr; }
  AlreadyBuyTip* GetAlreadyBuyTip(const std::string& id);
  std::vector<std::string> GetMissionAreadyBuyTips(int mission_number) const;
  void CheckNeedSkipTip(const std::string& condition);
  void ClearData() { m_GameTips.clear(); }
  void Clear() { ClearData(); }
  void ClearDataByMission(int mission_number);
  void ShortGameTips();

  std::optional<TipData> m_TipData;
  std::optional<NeedSkipTip> m_NeedSkipTip;
  std::optional<TipswordConfig> m_Tipsword;
  std::vector<AlreadyBuyTip> m_GameTips;
  std::string m_SaveName;

 private:
  // Applies the rules whose field holds the value, and saves when there were any.
  void Skip(std::string SkipTip::*field, const std::string& value, bool complete_held);
  void Save() const;
};
