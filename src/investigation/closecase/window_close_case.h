/*
 * Declares the window that leads the player through a closing. StartCloseCase takes the result
 * callback and starts the first flow; after that the steps call each other through end actions,
 * sharing the current flow, its index and the pending chat action. Giving up, failing and
 * succeeding all end in Finish, which reports the result and destroys the window.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/records/close_case.h"
#include "game/records/role.h"
#include "ui/window_manager.h"

class ChatRole;
class ChooseRole;
class CloseCaseSucAnim;
class GuessInfoPop;
class GuessShowAnim;
class SelGuessItem;
class SelGuessSucAnim;
class UIImageAnimation;
class VideoGoPop;
class WindowCloseCaseItem;

// The confrontation that ends a case: one question after another, each answered with a guess or a person.
// It is destroyed after every closing.
class Window_CloseCase : public Window<Window_CloseCase, WindowName::Window_CloseCase> {
 public:
  static void Describe(engine::Type<Window_CloseCase>& type);

  void Init(WindowName name) override;
  // The callback gets true once the case is filed, and false when the player gives up.
  Window_CloseCase* StartCloseCase(std::function<void(bool)> FinishedCallBack);
  void StartFlow();
  // Opens the details of a guess; the answer counts only when that pop-up calls OnVerify.
  void ItemClick(const std::string& gueesID);
  void OnVerify(const std::string& gueesID);
  void StartChat(const std::string& ChatID, engine::Action ChatEndCallBack);
  void Btn_ContentClick();
  void CloseCaseSucAnim();
  // Gives up.
  void CloseWindow();
  // Skips whatever questions remain and files the case as if they had been answered.
  void Btn_PassCloseCase() { CloseCaseSucAnim(); }

  void Awake() override;

  engine::Ref<engine::Node> m_MaskImage;
  engine::Ref<engine::Node> m_Backdrop;  // Covers the case file. Some cases are closed in their scene, without it.
  std::vector<engine::Ref<engine::Text>> m_ChNameTexts;  // Left, right.
  std::vector<engine::Ref<engine::Node>> m_ChNameBgTrans;
  engine::Ref<ChatRole> m_LeftChatRole;
  engine::Ref<ChatRole> m_RightChatRole;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::Node> m_CursorTrans;
  std::vector<engine::Ref<WindowCloseCaseItem>> m_WCCItems;
  engine::Ref<engine::Node> m_ChatObj;
  engine::Ref<engine::Node> m_ChooseGuessObj;
  std::vector<engine::Ref<engine::Image>> m_AskRoleImage;
  engine::Ref<GuessInfoPop> m_GuessInfoPop;
  engine::Ref<engine::Node> m_GuessList;
  engine::Ref<GuessShowAnim> m_GuessAnim;
  engine::Ref<SelGuessSucAnim> m_SucAnim;
  // The leading colons are needed because the method of the same name hides the type inside this
  // class.
  engine::Ref<::CloseCaseSucAnim> m_CloseCaseSucAnim;
  engine::Ref<SelGuessItem> m_MoveGuessItem;
  engine::Ref<engine::Text> m_LastText;
  engine::Ref<engine::Node> m_TextBg;
  engine::Ref<UIImageAnimation> m_BinkImage;
  engine::Ref<engine::Image> m_FloatingImage;
  engine::Ref<ChooseRole> m_chooseRole;
  engine::Ref<VideoGoPop> m_VideoGoPop;
  engine::Ref<engine::Node> m_ExitBtn;
  engine::Ref<engine::Node> m_TestBtn;
  float m_PerWordSpeed = 0.05F;
  std::string m_ParagraphId;
  std::vector<std::string> m_TextsId;
  bool m_IsTypeWord = false;
  bool m_IsBegin = false;
  int m_NowIndex = 0;
  // Counts from 0 within the flows of the current closing and rises only after a right answer's
  // chat.
  int m_FlowIndex = 0;
  // Emptied by Finish as it reports, so a closing has one result.
  std::function<void(bool)> m_FinishedCallBack;
  // The step that follows the running chat. CloseWindow clears it, so leaving does not continue
  // the closing.
  engine::Action m_ChatEndCallBack;
  // A copy, as the list it comes from is gone when StartFlow returns.
  CloseCaseFlows m_NowFlow;
  // Off from the moment a question is asked until a guess is touched or the answer's chat begins.
  bool m_IsMaskTouch = true;

 private:
  void ResetItem();
  void Ask();
  void ShowGuessList();
  void OnRoleChosen(const RoleInfo& role);
  void PresentRightGuess();
  void PresentWrongGuess();
  void ContinueAfterRight();
  // Takes the way back to the choice, which differs for a person and a guess, and runs it if the
  // player gets another try.
  void ContinueAfterWrong(engine::Action choose_again);
  void EndTutorialClose();
  void Filed();
  void Finish(bool success);
  void ShowQuestion();
  void HideQuestion();
  // The first picture is the one moved, shaken and faded, so the list must not be empty.
  engine::Image* Asker() const { return m_AskRoleImage.front(); }

  engine::Routine BeginChat();
  void SetContentText();
  bool ShowSpeaker(const std::string& speaker, const std::string& face);
  void EndChat();
  void ChatClose();

  engine::Tween cursor_;
  engine::Tween typing_;
};
