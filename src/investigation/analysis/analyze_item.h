/*
 * Declares a row that serves one clue after another: SetClueItem binds it and Clear empties it.
 * The progress lives in the shared Clue, so rebinding the row does not stop an analysis.
 */
#pragma once

#include "engine/engine.h"
#include "game/records/clue.h"

class AnalyzePanel;
class ClueItem;
class ProgressBar;
class QuickAnalyPop;

// The row under a clue that is not analysed yet: starts the analysis, counts it down and shortens it.
class AnalyzeItem : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyzeItem>& type);

  void SetClueItem(ClueItem* item);
  void Btn_BtnClick();
  void StartAnalyze();
  void Btn_SpeedClick();
  void SpeedUpAnalyze();
  void Btn_LookVideoClick();
  void CompleteAnalyze();
  void Clear();
  void PauseProgrees();
  void ResumeProgrees();

  void OnConstructed() override;
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::Node> m_ActionBtn;
  engine::Ref<engine::Text> m_HPText;
  engine::Ref<engine::Text> m_BtnText;
  engine::Ref<engine::Node> m_ImageGoldIcon;
  engine::Ref<engine::Text> m_GoldText;
  engine::Ref<engine::Node> m_FreeText;
  engine::Ref<engine::Node> m_SpeedAnalyzeBtn;
  engine::Ref<engine::Image> m_SpeedVideoAnalyzeBgImage;
  engine::Ref<engine::Image> m_VideoImage;
  engine::Ref<engine::Node> m_AskBtn;
  engine::Ref<QuickAnalyPop> m_QuickAnalyPop;
  // Not among the fields that Describe registers, yet starting and completing both use it, so it
  // must be set before either.
  engine::Ref<AnalyzePanel> m_AnalyzePanel;
  // True only while a clue is bound and its countdown is shown.
  bool m_Analyzeing = false;
  // Keeps CompleteAnalyze from running twice for one analysis.
  bool m_IsCompleteAnalyze = false;
  engine::Ref<ClueItem> m_ClueItem;
  CluePtr m_ClueInfo;
  // Belongs to the row, not the clue: neither Clear nor SetClueItem resets it.
  bool isPause = false;
  // The cost last read from a clue by StartAnalyze.
  int analyzeHp = 2;
  int speedUpAnalyzeGold = 0;

 private:
  void ShowRunning(bool running);
  void ShowFree(bool free);
  void ShowVideoButton();
  void HalveWait(Clue& clue, std::int64_t seconds_left);
  void SuggestAsking(const Clue& clue);

  // A pause asked for before the latest resume never lands.
  int resumes_ = 0;
};
