/*
 * Shows one speaker's portrait and changes its face and tint. The portrait is kept while the same
 * role speaks, and m_RoleId and m_RoleFace are set and cleared together with it.
 */
#include "investigation/chat_role.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/text.h"
#include "engine/scene/template.h"

void ChatRole::ShowRole(const std::string& roleID, const std::string& faceType, bool isFlipX) {
  // A missing face also forces a rebuild, so the same ID can be tried again.
  if (roleID != m_RoleId || !m_RoleFace) {
    ClearObj();
    if (roleID.empty() || roleID == "0") return;
    const auto source = AssetBundleManager::Instance().LoadAsset<engine::Template>(AssetBundleNames::prefabs, roleID);
    if (!source) return;
    engine::Node* portrait = engine::Instantiate(source, node());
    if (isFlipX) portrait->scale = {-1, 1};
    m_RoleFace = portrait->Get<RoleFace>();
    m_RoleId = roleID;
  }
  if (!m_RoleFace) return;
  m_RoleFace->SetRoleColor(engine::Color::White());
  // Text that is not a number falls back to face 1.
  m_RoleFace->ShowFace(text::ParseInt(faceType).value_or(1));
}

void ChatRole::GreyRole() {
  if (m_RoleFace) m_RoleFace->SetRoleColor(kListening);
}

void ChatRole::ClearObj() {
  node()->DestroyChildren();
  m_RoleId.clear();
  m_RoleFace = nullptr;
}
