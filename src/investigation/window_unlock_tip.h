#pragma once

#include <string>
#include <vector>

#include "engine/bundles/assets.h"
#include "ui/window_manager.h"

// The notice that something was gained, and the case file's help pages. A callback runs after the window has closed,
// so it may open the next notice.
class Window_UnLockTip : public Window<Window_UnLockTip, WindowName::Window_UnLockTip> {
 public:
  static void Describe(engine::Type<Window_UnLockTip>& type);

  void ShowUnLockRole(const std::string& RoleID, engine::Action callBack);
  void ShowUnLockGuess(const std::string& GuessID, engine::Action callBack);
  void ShowFindNewTip(const std::string& clueId, engine::Action callBack);
  void ShowVerifyTip(engine::Action callBack);
  void ShowVerifyErrTip(engine::Action callBack);
  void OpenAnalyzeHelpTip();
  void OpenGuessHelpTip();

  void Btn_CloseTip();
  void Btn_MaskClick();
  void Btn_OpenAnalyzePanel();
  void Btn_GoScene();

  engine::Ref<engine::Node> m_UnLockRole;
  engine::Ref<engine::Node> m_unLockGuess;
  engine::Ref<engine::Node> m_FindNewTip;
  engine::Ref<engine::Node> m_VerifyTip;
  engine::Ref<engine::Node> m_VerifyErrTip;
  engine::Ref<engine::Node> m_AnalyzeHelpTip;
  engine::Ref<engine::Node> m_GuessHelpTip;
  engine::Action m_CallBack;
  bool IsClickBgClose = false;

 private:
  void ShowGain(engine::Node* page, engine::SpritePtr picture, const std::string& nameId, engine::Action callBack);
  void ShowPage(engine::Node* page, bool closesOnMask);
  void HidePages();
};
