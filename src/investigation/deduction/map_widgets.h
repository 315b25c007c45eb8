#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

// A cell of a deduction map.
class ReasonMapItem : public engine::Component {
 public:
  static void Describe(engine::Type<ReasonMapItem>& type);

  std::string RightReason() const { return "R" + m_RightReasonID; }
  void SetReasonId(const std::string& id);
  void SetReasonIdAin(const std::string& id);
  void ShowErrIcon();
  void HideErrIcon() { m_ErrReasonID.clear(); }
  void Btn_Click();

  int m_Index = 0;
  std::string m_ReasonId;
  std::string m_ErrReasonID;
  std::string m_RightReasonID;  // Without its "R".
  engine::Ref<engine::Image> m_ImageIcon;
  engine::Ref<engine::Image> m_ImageErr;
  engine::Ref<engine::Text> m_QuestionText;
  engine::Ref<engine::Text> m_NameText;  // Of the reason placed.
  std::function<void(ReasonMapItem*)> OnClickAction;
  engine::Vec2 m_sizeDelta{76.33F, 76.33F};
  engine::Tween m_tweener;
};

// The guess itself on its map. It starts selected.
class ReasonNode : public engine::Component {
 public:
  static void Describe(engine::Type<ReasonNode>& type);

  void Click();
  void Btn_Click();
  void UnSelect();
  void VerifyIconVisiable(bool visible);
  void ShowVerifyIconAin();

  void Awake() override;

  std::string ID;
  std::function<void(ReasonNode*)> OnClickAction;
  engine::Ref<engine::Image> m_SelImage;
  engine::Ref<engine::Image> m_Picture;
  engine::Ref<engine::Node> m_VerifyIcon;
  engine::Vec2 m_sizeDelta{90, 82};
};

// A fact pinned on a map for the player to read.
class ReasonNodeLv2 : public engine::Component {
 public:
  static void Describe(engine::Type<ReasonNodeLv2>& type);

  void Btn_Click();
  void UnSelect();

  void Awake() override;

  std::string ID;
  std::function<void(ReasonNodeLv2*)> OnClickAction;
  engine::Ref<engine::Image> m_SelImage;
  engine::Ref<engine::Image> m_Picture;
};
