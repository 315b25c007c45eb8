/*
 * Declares the reason picker and its candidate cells: cells report clicks through a callback, and
 * the pop-up turns them into one selection that it passes on when confirmed. It keeps the whole
 * request it was opened with, so a reveal can show it again on the same data.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/records/guess.h"
#include "game/records/guess_map.h"

// A candidate in the picker. One that the player has not found yet is shown empty.
class ReasonPopSelItem : public engine::Component {
 public:
  static void Describe(engine::Type<ReasonPopSelItem>& type);

  void SetItemInfo(const std::string& reason_id);
  void Clear();
  void Select();
  void UnSelect();
  void ShowErrIcon();
  void HideErrIcon();
  void ShowDebugImage(bool show);
  void Btn_ItemClick();
  engine::Tween GetTweener();

  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Node> m_SelImage;
  engine::Ref<engine::Node> m_ErrImage;
  engine::Ref<engine::Node> m_DebugImage;
  std::function<void(ReasonPopSelItem*)> OnSelAction;
  // Empty while the cell stands for a reason not found yet.
  std::string m_ReasonID;
  // Empty until the first Select.
  engine::Tween m_Tweener;
};

// Where the player chooses the reason for one cell of a map.
class ReasonSelPop : public engine::Component {
 public:
  using PickAction = std::function<void(ReasonPopSelItem*)>;

  static void Describe(engine::Type<ReasonSelPop>& type);

  void SetQuestion(const std::string& question);
  // need must not be null; map may be, and then both verify flags are false. Arguments are taken
  // by value, which lets Reveal pass this object's own members back in.
  void ShowSelPop(NeedReasonPtr need, std::string held_id, std::string wrong_id, GuessMapPtr map, PickAction pick,
                  bool showAnim);
  void ItemSelect(ReasonPopSelItem* item);
  void SetActiveConfirmBtn(bool active);
  // The video button stays hidden once the answer is revealed.
  void SetActiveEvidenceBtn(bool active);
  void Btn_SelAction();
  void Btn_ClosePop();
  void Btn_LookAd();
  void Btn_OpenAnalyzePanel();
  void Btn_GoScene();

  engine::Ref<engine::Node> m_PopTran;
  engine::Ref<engine::Text> m_QuestionText;
  engine::Ref<engine::Text> m_TitleName;
  engine::Ref<engine::Text> m_DesText;
  // Fixes how many candidates can be shown.
  std::vector<engine::Ref<ReasonPopSelItem>> m_PopSelItems;
  engine::Ref<engine::Node> m_BtnTran;
  engine::Ref<engine::Node> m_GetOkEvidenceBtn;
  engine::Ref<engine::Node> m_ErrText;
  engine::Ref<engine::Node> m_InfoObj;
  engine::Ref<engine::Node> m_ErrInfoObj;
  engine::Ref<engine::Text> m_TipText;
  engine::Ref<ReasonPopSelItem> m_SelectItem;
  PickAction OnSelAction;
  bool m_IsVerify = false;
  bool m_IsAlreadyVerify = false;
  // The reason the caller reports as wrong.
  std::string m_ErrReasonID;
  // The reason the map cell holds at opening; it does not follow later clicks.
  std::string m_ReasonID;
  NeedReasonPtr m_needReason;
  GuessMapPtr m_mapData;
  // True when the held reason is among the found candidates, which does not mean that it is the
  // right one.
  bool m_IsReasonSelectOk = false;
  // The answer's id, set when it is met among the choices, even if the player has not found it.
  std::string m_ReasonOkID;
  // True from the end of the opening until Btn_ClosePop.
  bool isShow = false;

 private:
  bool FillCandidates();
  void ForgetSelection();
  void ShowButtons(bool confirm, bool video);
  void ShowTip(const std::string& text_id);
  void ShowInfo();
  void Reveal();
  void Guide();
  void GuidePick(const std::string& pick_key, const std::string& paragraph_id, const std::string& confirm_key);
};
