/*
 * Declares a reusable list cell that shows a clue's state and reports clicks to its owner.
 */
#pragma once

#include <functional>

#include "engine/engine.h"
#include "game/records/clue.h"

// One cell of the clue list.
class ClueItem : public engine::Component {
 public:
  // Each value but None lights one icon in RefreshStateIcon.
  enum class State { None, Done, New, ResultReady, AskNeeded };

  static void Describe(engine::Type<ClueItem>& type);

  void Refresh(CluePtr clue);
  void UpdateItem();
  void RefreshStateIcon(State state);
  void Clear();
  void Select();
  void UnSelect();
  void Btn_ItemClick();
  void PauseProgrees() { isPause = true; }
  void ResumeProgrees() { isPause = false; }

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_BG;
  engine::Ref<engine::Node> m_SelImage;
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::Node> m_FenXiOKImage;
  engine::Ref<engine::Node> m_ViewImage;
  engine::Ref<engine::Node> m_NewImage;
  engine::Ref<engine::Node> m_AskImage;
  engine::Ref<engine::Node> m_RedIcon;
  engine::Ref<engine::Text> m_TextID;
  // Null while the cell is a hidden spare.
  CluePtr m_Info;
  // AnalyzePanel sets this once, when it creates the cell, and keeps it through refills.
  std::function<void(ClueItem*)> OnSelCallBack;
  // A copy made by UpdateItem; FixedUpdate reads the clue's own flag instead.
  bool IsAnalyze = false;
  bool isPause = false;
};
