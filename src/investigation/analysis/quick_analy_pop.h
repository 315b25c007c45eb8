#pragma once

#include "engine/engine.h"
#include "game/records/clue.h"

// Offered when the queue is full: pay to finish the analysis that is nearest its end.
class QuickAnalyPop : public engine::Component {
 public:
  static void Describe(engine::Type<QuickAnalyPop>& type);

  // The action runs once a place is free.
  void ShowSelPop(engine::Action action);
  void Btn_QuickcComplete();
  void Btn_ClosePop();

  void FixedUpdate() override;

  engine::Ref<engine::Node> m_PopTran;
  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::Text> m_NeedGoldText;
  engine::Ref<engine::Node> m_ImageGoldIcon;
  engine::Ref<engine::Node> m_FreeText;
  engine::Action m_Action;
  CluePtr m_ClueInfo;
  int speedUpAnalyzeGold = 0;

 private:
  void ShowPrice();
};
