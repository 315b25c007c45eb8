#pragma once

#include "engine/engine.h"
#include "game/records/clue.h"

// Slides up from the bottom of the screen when an analysis ends while the case file is shut.
class AnalyzeTip : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyzeTip>& type);

  // Null until the canvas root is made.
  static AnalyzeTip* Instance();

  void ShowTip(const CluePtr& clue);
  void Btn_GoView();

  void OnConstructed() override;
  void Awake() override;

  engine::Ref<engine::Image> m_ClueIcon;
  engine::Ref<engine::Text> m_ClueNameText;
  engine::Tween m_ShowBtnTweener;
  CluePtr m_clue;

 private:
  void SlideAway();

  engine::Tween slide_away_;
};
