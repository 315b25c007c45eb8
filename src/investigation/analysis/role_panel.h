#pragma once

#include <vector>

#include "engine/engine.h"
#include "game/records/role.h"

// The people tab: their heads, and the portrait and file of the one selected.
class RolePanel : public engine::Component {
 public:
  static void Describe(engine::Type<RolePanel>& type);

  void Open();
  void Btn_Click(int index);
  void ShowRole(int index);
  void Clear();
  void UpdateInfo();
  void Btn_ShowRoleInfo();
  void Btn_HideRoleInfo();

  std::vector<engine::Ref<engine::Image>> m_RoleHeadImages;
  engine::Ref<engine::Node> m_RoleTran;
  engine::Ref<engine::Node> m_NoRoleText;
  engine::Ref<engine::Node> m_NoSelRoleText;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_SexText;
  engine::Ref<engine::Text> m_ProfessionText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Node> m_InfoTran;
  engine::Ref<engine::Node> m_RoleInfoBtn;
  engine::Ref<engine::Text> m_CaptionText;  // The name, for while the file is put away.
  RolePtr m_NowSelRole;
  RecordList<RoleInfo> m_RoleInfoList;
  int m_RoleIndex = 0;

 private:
  void ShowSelection(bool selected);
  void SlideFile(engine::Vec2 to);
};
