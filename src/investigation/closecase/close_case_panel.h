#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "game/records/guess.h"

class GuessItemPop;
class GuessReasonPanel;

// A guess's card, with how far its map has come.
class CloseCaseItem : public engine::Component {
 public:
  static void Describe(engine::Type<CloseCaseItem>& type);

  void Refresh(GuessPtr guessInfo);
  void Clear();
  void Btn_Click();

  GuessPtr m_GuessInfo;
  std::function<void(CloseCaseItem*)> OnItemClick;
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Node> m_ImageErr;
  engine::Ref<engine::Node> m_ImageSuc;
  engine::Ref<engine::Text> m_TextProgress;
  engine::Ref<engine::Node> m_ReadIcon;
  engine::Ref<engine::Text> m_TestTextID;
};

// The third tab: the guesses, the progress of the case and the button that closes it.
class CloseCasePanel : public engine::Component {
 public:
  static void Describe(engine::Type<CloseCasePanel>& type);

  // GuideType 1 points at the last unfinished card, 2 at the start button.
  void Open(int GuideType);
  void UpdateItem();
  void GuessItemSelect(CloseCaseItem* item);
  void Btn_StartCloseCase();
  void StartCloseCase();
  static void OpenWindow_CloseCase_StartCloseCase();
  static void CloseCaseResult(bool isSuc);
  void Btn_Help();
  void Btn_Test() { OpenWindow_CloseCase_StartCloseCase(); }
  void OnNotify();
  void GuessReasonClose();
  // The cards, or else the map.
  void ShowCards(bool cards);

  void Awake() override;
  void OnDestroy() override;

  std::vector<engine::Ref<CloseCaseItem>> m_CCItem;
  engine::Ref<engine::Node> m_GuessPanel;
  engine::Ref<GuessReasonPanel> m_GuessReasonPanel;
  engine::Ref<GuessItemPop> m_GuessItemPop;
  engine::Ref<engine::Node> m_CloseCaseBtn;
  engine::Ref<engine::Node> m_NoGuessText;
  engine::Ref<engine::Text> m_ProgressText;
  engine::Ref<engine::Image> m_ProgressImage;
  engine::Ref<engine::Text> m_HpText;
  engine::Ref<engine::Node> m_RedIcon;
  engine::Ref<engine::Node> m_TestBtn;
  engine::Ref<CloseCaseItem> m_WeakGuideItem;
  RecordList<GuessDataInfo> m_GuessList;
  bool canCloseCase = false;

 private:
  void UpdateProgress();
  // The cost, when the closing may start and the player can pay. Otherwise tells the player why not.
  std::optional<int> CheckCanStart();
};
