/*
 * Holds the ids of the bought hints as a list with a position in it, and switches between panels
 * that a TipPanelType selects. The list, nowIndex and LastIndex() belong together: whatever
 * changes the list has to keep the position inside it. The hints button of Window_Common opens
 * this window and then clears the hint dot there.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/records/tip_data.h"
#include "ui/window_manager.h"

// The argument of OpenPanel, which picks the panel to show.
enum class TipPanelType { AlreadyBuy, FirstBuy, NoCanBuy };

// Sells the open case's hints one at a time, and pages through those that were bought.
class Window_AlreadyBuyTip : public Window<Window_AlreadyBuyTip, WindowName::Window_AlreadyBuyTip> {
 public:
  static void Describe(engine::Type<Window_AlreadyBuyTip>& type);

  void Init(WindowName name) override;
  void Open() override;
  void Close() override;

  // A hint's condition is its goal: it is on offer until the player has reached it.
  static bool IsCheckOk(int id);
  static bool IsCanBuy(int id);
  TipsInfoPtr CheckBuy() const;
  TipsInfoPtr EnterFisrtTip() const;
  bool IsNowMissionAreadyBuyTip() const;

  void OpenPanel(TipPanelType type);
  void ShowTyep();
  void EnterTip();
  void ShowImage(int index);
  void ShowLastImage();
  void ShowImageById(int id);

  void OnBtnPreTouch();
  void OnBtnNextTouch();
  void Btn_FirstPanelBuyTip();
  void Btn_FirstPanelClose();
  void OnBtnBuyPuzzles();
  void Btn_GoStore();
  void Btn_GoClue();
  void Btn_GoGuess();
  void Btn_GoCloseCase();

  engine::Ref<engine::Image> m_TipImage;
  engine::Ref<engine::AspectFitter> m_AspectRatioFitter;
  engine::Ref<engine::Node> m_TipImageConent;
  engine::Ref<engine::Node> m_BtnPreImage;
  engine::Ref<engine::Node> m_BtnNextImage;
  engine::Ref<engine::Text> m_PicName;
  engine::Ref<engine::Image> m_MaskImage;
  engine::Ref<engine::Node> m_NextBuyImage;
  engine::Ref<engine::Text> m_NextTipGold;
  engine::Ref<engine::Text> m_TotalGoldText;
  engine::Ref<engine::Text> firstCcontentText;
  engine::Ref<engine::Text> m_firstBuyBtnText;
  engine::Ref<engine::Text> m_FirstTipGold;
  engine::Ref<engine::Node> tipPanel;
  engine::Ref<engine::Node> firstBuyPanel;
  engine::Ref<engine::Node> m_NoCanBuyPanel;
  engine::Ref<engine::Node> m_AlreadyGetImg;
  engine::Ref<engine::Text> m_Describe;
  // LastIndex() is worked out from the size of this list, so the end of paging follows whenever an
  // id is added.
  std::vector<int> nowMisAreadyBuyTipIDs;
  // Counts from 0. With an empty list even 0 lies beyond LastIndex(), so check for that before
  // using it as a subscript.
  int nowIndex = 0;
  int m_MissionId = 0;  // The case's hints are numbered from one above it.
  std::string desID;

 private:
  bool IsOfThisCase(int id) const;
  // The size is cast before 1 is taken off, so an empty list gives -1 instead of a wrapped
  // unsigned number; three ids give 2.
  int LastIndex() const { return static_cast<int>(nowMisAreadyBuyTipIDs.size()) - 1; }
  bool OfferNext();
  void BuyNext();
  bool Buy(const TipsInfo& hint);
  void RefuseForWantOfPoints();
  void GoToTab(int tab, int guideType);
};
