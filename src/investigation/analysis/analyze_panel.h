#pragma once

#include <vector>

#include "engine/engine.h"
#include "game/records/clue.h"

class AnalyzeItem;
class AskItem;
class ClueItem;

// The clue tab: the list, and the report on the selected clue.
class AnalyzePanel : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyzePanel>& type);

  // A GuideType above 0 points at the first clue that needs work.
  void Open(int GuideType);
  static RecordList<Clue> GetShortClues();
  void ResetAnalyzeClues();
  void SelectClue(ClueItem* item);
  void SetSelAnalyzeItem(int index);
  void ShowCompeteAnalyze(const CluePtr& clue);
  // Redraws the report. Showing a finished analysis is what grants its reason and its guess.
  void RefState();
  void ShowConfirmImage(bool anim);
  void Btn_Help();

  engine::Ref<engine::Node> m_ClueItemContent;
  engine::Ref<engine::Node> m_viewPointTransform;
  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_DesText2;
  engine::Ref<engine::Image> m_ClueImage;
  engine::Ref<engine::Image> m_ConfirmImage;
  engine::Ref<engine::Text> m_ReasonNameText;  // On a tag, shown with the stamp.
  engine::Ref<AnalyzeItem> m_AnalyzeObj;
  engine::Ref<AskItem> m_AskObj;
  engine::TemplatePtr m_ClueItemPrefab;
  engine::Ref<engine::Node> m_AnalyzeItemOne;
  std::vector<engine::Ref<ClueItem>> m_ClueItems;
  RecordList<Clue> m_ClueList;
  engine::Ref<ClueItem> m_NowSelectClue;
  engine::Ref<ClueItem> m_NowReasoningItem;
  bool m_Reasoning = false;
  int m_GuideType = 0;

 private:
  void ShowSelectedClue(const CluePtr& clue);
  void HideConfirmImage();
  void ShowAskResult(const CluePtr& clue);
  void ResultViewed(const CluePtr& clue);
  ClueItem* CellOf(const std::string& clue_id) const;
};
