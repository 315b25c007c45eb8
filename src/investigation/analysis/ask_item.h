/*
 * Declares the row that AnalyzePanel fills for a clue whose analysis is done, with the payment and
 * the answer handled behind Btn_Click.
 */
#pragma once

#include "engine/engine.h"
#include "game/records/clue.h"

class AnalyzePanel;
class ClueItem;

// The row under an analysed clue that only somebody's answer can explain.
class AskItem : public engine::Component {
 public:
  static void Describe(engine::Type<AskItem>& type);

  // The item must hold a clue, since its cost is read at once.
  void SetClueItem(ClueItem* item);
  void UpdateInfo();
  void Btn_Click();

  engine::Ref<engine::Image> m_RoleImage;
  engine::Ref<engine::Node> m_InfoBg;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_HpText;
  engine::Ref<engine::Node> m_ActionBtn;
  // Set by AnalyzePanel before SetClueItem; Answered needs it to place the stamp.
  engine::Ref<AnalyzePanel> m_AnalyzePanel;
  engine::Ref<ClueItem> m_ClueItem;
  CluePtr m_ClueInfo;
  int askHp = 2;

 private:
  void ShowAnswer();
  void Answered(const Clue& clue);
};
