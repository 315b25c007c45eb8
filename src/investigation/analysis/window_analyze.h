#pragma once

#include <vector>

#include "engine/engine.h"
#include "ui/window_manager.h"

class VerifyAnimation;

// The case file: people, clues and guesses on three tabs.
class Window_Analyze : public Window<Window_Analyze, WindowName::Window_Analyze> {
 public:
  static constexpr int kRolesTab = 0;
  static constexpr int kCluesTab = 1;
  static constexpr int kCloseCaseTab = 2;
  static constexpr const char* kCloseGuideKey = "分析窗口关闭";

  static void Describe(engine::Type<Window_Analyze>& type);

  static void CloseWindow_Analyze() { CloseWindow(); }

  // Rebuilds that tab even when it is the one shown.
  void OpenType(int index);
  void OpenTypeShowGuide(int index, int GuideType);
  // The clue tab, with the clue that most needs attention selected.
  void OpenFirstClue();
  void Btn_Toggle_Sel(int index);
  void Toggle_Sel(int index, int GuideType);
  void OpenGuide();
  void GuideCloseWindow(engine::Action callback);

  void Open() override;
  void Close() override;
  void OnConstructed() override;
  void Awake() override;
  void OnDestroy() override;

  engine::Ref<engine::Node> m_AnalyzePanel;
  engine::Ref<engine::Node> m_AskPanel;
  engine::Ref<engine::Node> m_CloseCasePanel;
  std::vector<engine::Ref<engine::Image>> m_Toggle;
  std::vector<engine::Ref<engine::Node>> m_RedIcons;
  engine::Ref<VerifyAnimation> m_VerifyAin;
  engine::Ref<engine::Text> m_CaseNameText;
  int toggleIndex = -1;

 private:
  void RefreshRedIcon();
  void GuideFirstAnalysis();
};
