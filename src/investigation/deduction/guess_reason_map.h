#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/records/guess.h"
#include "game/records/guess_map.h"

class GuessReasonPanel;
class ReasonMapItem;
class ReasonNode;
class ReasonNodeLv2;
class ReasonSelPop;

// The root of a guess's map template. Its direct children are the cells and the nodes.
class GuessReasonMap : public engine::Component {
 public:
  // The map made last; null when none is loaded.
  static GuessReasonMap* Instance();

  void Open(GuessPtr guess, ReasonSelPop* pop);
  void GetReasonItem();
  ReasonMapItem* GetMapItemByIndex(const std::string& right_reason_id) const;
  void ReasonItemClick(ReasonMapItem* item);
  void SaveMap(const std::string& reason_id, const std::string& right_reason_id);
  void UpdateActionBtn();
  void Verify();
  // Plays the dialogue that the verified maps have earned, if it is still unseen. False when there is none.
  bool MissionVerify();
  void UpdateMap();
  void OnNodeClick(ReasonNode* root);
  void OnNodeLv2Click(ReasonNodeLv2* note);

  void OnConstructed() override;

  GuessPtr m_GuessInfo;
  engine::Ref<GuessReasonPanel> m_GuessReasonPanel;
  std::vector<engine::Ref<ReasonMapItem>> m_ReasonItems;
  engine::Ref<ReasonSelPop> m_Pop;
  GuessMapPtr m_GuessMapItemData;
  engine::Ref<ReasonNode> m_SelReasonNode;
  engine::Ref<ReasonNodeLv2> m_SelReasonNodeLv2;
  // A verification, or the dialogue after it, is running.
  bool IsVerifyOver = false;

 private:
  NeedReasonPtr NeedOf(const ReasonMapItem& item) const;
  void GuideAfterPick();
  void SpotlightCell(std::size_t index, const std::string& key);
  void Check();
  void AfterSuccess();
  bool StartFollowUp();
  void PlayFollowUp(const std::string& paragraph_id, engine::Action then = {});
};
