/*
 * Shows the mission's people as a row of heads and, for the chosen one, a figure and a file that
 * slides in and out. Open fills the heads from the role list, and Btn_Click leads to ShowRole,
 * which loads the figure and fills in the file. A head and its role share one index, so the list
 * must keep its order between Open and a click.
 */
#include "investigation/analysis/role_panel.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

constexpr engine::Vec2 kFileOut{11, -13};
constexpr engine::Vec2 kFileAway{316, -13};
constexpr float kSlideSeconds = 0.3F;
// Multiplies the head's colour, so the chosen one is drawn at about 0.59 of full brightness.
constexpr float kChosenShade = 150.0F / 255;

}  // namespace

void RolePanel::Describe(engine::Type<RolePanel>& type) {
  type.Field("m_RoleHeadImages", &RolePanel::m_RoleHeadImages);
  type.Field("m_RoleTran", &RolePanel::m_RoleTran);
  type.Field("m_NoRoleText", &RolePanel::m_NoRoleText);
  type.Field("m_NoSelRoleText", &RolePanel::m_NoSelRoleText);
  type.Field("m_NameText", &RolePanel::m_NameText);
  type.Field("m_SexText", &RolePanel::m_SexText);
  type.Field("m_ProfessionText", &RolePanel::m_ProfessionText);
  type.Field("m_DesText", &RolePanel::m_DesText);
  type.Field("m_InfoTran", &RolePanel::m_InfoTran);
  type.Field("m_RoleInfoBtn", &RolePanel::m_RoleInfoBtn);
  type.Field("m_CaptionText", &RolePanel::m_CaptionText);
  type.Handler("Btn_Click", &RolePanel::Btn_Click);
  type.Handler("Btn_ShowRoleInfo", &RolePanel::Btn_ShowRoleInfo);
  type.Handler("Btn_HideRoleInfo", &RolePanel::Btn_HideRoleInfo);
}

void RolePanel::UpdateInfo() { m_RoleInfoList = GameDataManager::GetMissionRole(); }

void RolePanel::Open() {
  UpdateInfo();
  for (std::size_t i = 0; i < m_RoleHeadImages.size(); ++i) {
    engine::Image* head = m_RoleHeadImages[i];
    Show(head, i < m_RoleInfoList.size());
    // The heads are a fixed set: spare ones are hidden, and roles beyond the last head are not
    // shown.
    if (i >= m_RoleInfoList.size()) continue;
    const RoleInfo& role = *m_RoleInfoList[i];
    SetCommonPicture(head, role.ID + "Head");
    // Each head needs a descendant "Name" with a text on it, and a "RedIcon" node that Open and
    // Btn_Click switch.
    head->node()->FindDescendant("Name")->Get<engine::Text>()->SetTextId(role.NameID);
    Show(head->node()->Find("RedIcon"), role.isNew);
  }
  Show(m_NoRoleText, m_RoleInfoList.empty());
  // A role chosen earlier stays selected when the panel is opened again, unless the list is now
  // empty.
  ShowSelection(m_NowSelRole && !m_RoleInfoList.empty());
}

void RolePanel::ShowSelection(bool selected) {
  Show(m_NoSelRoleText, !selected);
  Show(m_RoleTran, selected);
  Show(m_RoleInfoBtn, selected);
}

void RolePanel::Btn_Click(int index) {
  SoundManager::PlayClick();
  // Goes over all the heads, so the one chosen before gets its full colour back.
  for (int i = 0; i < std::ssize(m_RoleHeadImages); ++i) {
    const float shade = i == index ? kChosenShade : 1;
    m_RoleHeadImages[i]->color = {shade, shade, shade, 1};
  }
  Show(m_RoleHeadImages.at(index)->node()->Find("RedIcon"), false);
  ShowRole(index);
}

void RolePanel::ShowRole(int index) {
  m_RoleIndex = index;
  m_NowSelRole = m_RoleInfoList.at(index);
  RoleInfo& role = *m_NowSelRole;
  // Reads and clears the flag in one step, so the red icon notification goes out only the first
  // time a role is viewed. The save above the test runs on every choice.
  const bool was_new = std::exchange(role.isNew, false);
  GameDataManager::SaveMissionCharacter();
  if (was_new) Post(NotificationName::RefreshRedIcon);

  // Removes the last role's figure, or the new one would be added beside it.
  m_RoleTran->DestroyChildren();
  engine::Instantiate(AssetBundleManager::Instance().LoadAsset<engine::Template>("prefabs", role.ID), m_RoleTran);
  ShowSelection(true);
  m_CaptionText->SetTextId(role.NameID);
  m_NameText->SetTextId(role.NameID);
  m_SexText->SetText(role.Age);
  m_ProfessionText->SetTextId(role.Job);
  m_DesText->SetTextId(role.Description);
  // The file starts out of view for each newly chosen role, until Btn_ShowRoleInfo brings it in.
  SlideFile(kFileAway);
}

// Drops the chosen role and undoes what ShowRole and Btn_Click drew: texts, shade, figure and open
// file.
void RolePanel::Clear() {
  m_NowSelRole = nullptr;
  for (engine::Text* text : {m_CaptionText, m_NameText, m_SexText, m_ProfessionText, m_DesText}) text->SetText({});
  for (engine::Image* head : m_RoleHeadImages) head->color = engine::Color::White();
  m_RoleTran->DestroyChildren();
  SlideFile(kFileAway);
}

void RolePanel::Btn_ShowRoleInfo() {
  SoundManager::PlayClick();
  SlideFile(kFileOut);
}

void RolePanel::Btn_HideRoleInfo() {
  SoundManager::PlayClick();
  SlideFile(kFileAway);
}

void RolePanel::SlideFile(engine::Vec2 to) {
  // Show and hide can follow each other within the 0.3 s slide, and two live moves would pull the
  // file in opposite directions. The new move starts from wherever the old one stopped.
  engine::tween::Kill(m_InfoTran);
  engine::tween::Move(m_InfoTran, to, kSlideSeconds);
}
