/*
 * Lets the player turn a carousel of suspects, stop at one and confirm the choice. ShowChooseRole
 * fills the carousel and stores the caller's action. When a movement ends, MoveOverEvent records
 * who is in the middle, and Btn_SureRole opens the confirmation that finally passes that person to
 * the action.
 */
#include "investigation/closecase/choose_role.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"
#include "ui/widgets/scroll_flow.h"

using namespace inquiry;

namespace {

// Enough for the carousel to wrap round with only two suspects.
constexpr int kCopies = 3;
constexpr std::string_view kPoliceSurgeon = "Role1006";

}  // namespace

void ChooseRolePop::Describe(engine::Type<ChooseRolePop>& type) {
  type.Field("m_PopTran", &ChooseRolePop::m_PopTran);
  type.Handler("Btn_RoleSure", &ChooseRolePop::Btn_RoleSure);
  type.Handler("ClosePop", &ChooseRolePop::ClosePop);
}

void ChooseRolePop::OpenPop(engine::Action callAction) {
  m_CallAction = std::move(callAction);
  OpenPopUp(this, m_PopTran);
}

void ChooseRolePop::Btn_RoleSure() {
  // The popup closes before the action runs, so whatever the action opens does not have to share
  // the screen with it.
  ClosePop();
  engine::Call(m_CallAction);
}

void ChooseRolePop::ClosePop() { ClosePopUp(this); }

void ChooseRole::Describe(engine::Type<ChooseRole>& type) {
  type.Field("m_ScrollFlow", &ChooseRole::m_ScrollFlow);
  type.Field("m_ScrollViewItem", &ChooseRole::m_ScrollViewItem);
  type.Field("m_ChooseRolePop", &ChooseRole::m_ChooseRolePop);
  type.Field("m_NameTexts", &ChooseRole::m_NameTexts);
  type.Field("m_HeadImage", &ChooseRole::m_HeadImage);
  type.Handler("Btn_PreRole", &ChooseRole::Btn_PreRole);
  type.Handler("Btn_NextRole", &ChooseRole::Btn_NextRole);
  type.Handler("Btn_SureRole", &ChooseRole::Btn_SureRole);
}

void ChooseRole::OnEnable() {
  m_ScrollFlow->MoveEnd.Add(this, [this](UI_Control_ScrollFlow_Item* item) { MoveOverEvent(item); });
}

void ChooseRole::OnDisable() {
  // The carousel may already be gone when this component is disabled, hence the test.
  if (m_ScrollFlow) m_ScrollFlow->MoveEnd.Remove(this);
}

void ChooseRole::ShowChooseRole(std::function<void(const RoleInfo&)> action) {
  Show(this, true);
  m_Action = std::move(action);
  m_RoleList = GameDataManager::GetMissionRole();
  m_ScrollFlow->Clear();
  for (int copy = 0; copy < kCopies; ++copy) {
    for (int i = 0; i < std::ssize(m_RoleList); ++i) {
      // The skipped person keeps a place in m_RoleList, and items carry the list index. With that
      // person second of three, the items hold 0 and 2, repeated to make six in total.
      if (m_RoleList[i]->ID == kPoliceSurgeon) continue;
      auto* item = engine::Instantiate(m_ScrollViewItem, node())->Get<UI_Control_ScrollFlow_Item>();
      item->index = i;
      SetCommonPicture(item->img, m_RoleList[i]->ID);
      item->img->SetNativeSize();
      m_ScrollFlow->AddChild(item);
    }
  }
  m_ScrollFlow->Refresh();
}

void ChooseRole::MoveOverEvent(UI_Control_ScrollFlow_Item* t) {
  if (!t) return;
  m_NowRoleIndex = t->index;
  const RoleInfo& role = *m_RoleList.at(m_NowRoleIndex);
  // The name is written to several labels, while the head picture has its own asset, named after
  // the ID with Head added.
  for (engine::Text* name : m_NameTexts) name->SetTextId(role.NameID);
  SetCommonPicture(m_HeadImage, role.ID + "Head");
}

void ChooseRole::Btn_PreRole() {
  m_ScrollFlow->ToBefore();
  SoundManager::PlayClick();
}

void ChooseRole::Btn_NextRole() {
  m_ScrollFlow->ToNext();
  SoundManager::PlayClick();
}

void ChooseRole::Btn_SureRole() {
  SoundManager::PlayClick();
  m_ChooseRolePop->OpenPop(Guard([this] {
    // The index is read when the player confirms, not when the popup opens. The range test also
    // covers an empty list, where index 0 refers to nobody.
    if (m_NowRoleIndex < std::ssize(m_RoleList)) engine::Call(m_Action, *m_RoleList[m_NowRoleIndex]);
  }));
}
