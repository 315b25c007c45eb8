/*
 * Declares the suspect carousel and the popup that confirms a choice made in it. ChooseRole holds
 * the caller's action and hands the popup a smaller one that looks up the current person.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "game/records/role.h"

class UI_Control_ScrollFlow;
class UI_Control_ScrollFlow_Item;

// "Are you sure?" before an accusation.
class ChooseRolePop : public engine::Component {
 public:
  static void Describe(engine::Type<ChooseRolePop>& type);

  // Replaces the action of an earlier opening. Closing the popup without confirming leaves the
  // action stored but does not run it.
  void OpenPop(engine::Action callAction);
  void Btn_RoleSure();
  void ClosePop();

  engine::Ref<engine::Node> m_PopTran;
  engine::Action m_CallAction;
};

// The line-up from which the player picks the culprit.
class ChooseRole : public engine::Component {
 public:
  static void Describe(engine::Type<ChooseRole>& type);

  void ShowChooseRole(std::function<void(const RoleInfo&)> action);
  void Btn_PreRole();
  void Btn_NextRole();
  void Btn_SureRole();
  // Accepts null, which leaves the current choice unchanged.
  void MoveOverEvent(UI_Control_ScrollFlow_Item* t);
  void ShowRole(int /*index*/) {}

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<UI_Control_ScrollFlow> m_ScrollFlow;
  engine::TemplatePtr m_ScrollViewItem;
  engine::Ref<ChooseRolePop> m_ChooseRolePop;
  // Of the person in the middle.
  std::vector<engine::Ref<engine::Text>> m_NameTexts;
  engine::Ref<engine::Image> m_HeadImage;
  RecordList<RoleInfo> m_RoleList;
  // A position in m_RoleList, not in the carousel, where the same person appears several times.
  int m_NowRoleIndex = 0;
  std::function<void(const RoleInfo&)> m_Action;
};
