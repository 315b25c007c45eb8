#pragma once

#include <string>

#include "ui/store/store_tab.h"
#include "ui/window_manager.h"

// The one message box. Open it, then call a preset. It closes before a button's action runs, so the action may open it
// again.
class Window_CW : public Window<Window_CW, WindowName::Window_CW> {
 public:
  static void Describe(engine::Type<Window_CW>& type);

  void Init(WindowName name) override;
  void Open() override;
  void Close() override;
  void Update() override;

  void Btn_CWYes();
  void Btn_CWCancel();
  void OpenCWOk();
  void OpenCWYesNo();
  void CloseUpdateTime();

  // These count down to the reset of the first and the second video counter.
  void ShowAdEnough();
  void ShowAdEnough2();
  void ShowAdNotReady();

  // OK leads to the store.
  void ShowGoldNotEnough();
  void ShowTipNumNotEnough();
  void ShowHpNotEnough();
  void ShowTicketsNotEnough();

  void ShowReward(StoreTab good, int count);
  void ShowGetTicket(int count);
  void ShowGetTip(int count);
  void ShowGetHP(int count);
  void ShowRewardGold(int count);

  void ShowTip(const std::string& title, const std::string& content);
  void ShowNoNetWork(engine::Action retry);
  void ShowConntSeverError(engine::Action retry);
  void ShowConnectionFailed();
  void ShowNoCanBuyItem();

  void ShowCaseBackDelete(engine::Action yes);
  void ShowMissionDataDelete(engine::Action yes);
  void ShowMissionDataDelete2(engine::Action yes);
  void ShowOpenLocalNotification(engine::Action yes);
  void ShowCongratulation(engine::Action then);
  void ShowADConfirm(int gold);
  void ShowAppraiseConfirm(int gold);
  void ShowDeleteSave(WindowBase* window);
  void ShowSkipConfirm(int cost, engine::Action skip);

  engine::Ref<engine::Text> m_CWTitleText;
  engine::Ref<engine::Text> m_CWContent;
  engine::Ref<engine::Text> m_CWOKText;
  engine::Ref<engine::Text> m_CWYesText;
  engine::Ref<engine::Text> m_CWNoText;
  engine::Ref<engine::Node> m_CWYNGo;
  engine::Ref<engine::Node> m_CWOkGo;
  engine::Ref<engine::Node> m_MaskTrans;
  engine::Ref<engine::Image> m_Mask;
  engine::Ref<engine::Node> m_CloseBtn;

 private:
  void SetTexts(const std::string& title, const std::string& content);
  void Ask(const std::string& title, const std::string& content, engine::Action yes);
  void ShowNotEnough(const std::string& contentId, StoreTab tab);
  void ShowRetry(const std::string& contentId, engine::Action retry);
  void Answer(const engine::Action& action);

  engine::Ref<engine::Node> m_TitleGo;  // the banner, hidden with an empty title
  engine::Action m_YesCallback;
  engine::Action m_CancelCallback;
  bool isUpdateTime = false;
  bool isUpdateTime2 = false;
};
