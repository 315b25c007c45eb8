#pragma once

#include <string>

#include "investigation/role_face.h"

// Holds the portrait on one side of a conversation.
class ChatRole : public engine::Component {
 public:
  static constexpr engine::Color kListening{0.2F, 0.2F, 0.2F, 1};

  void ShowRole(const std::string& roleID, const std::string& faceType, bool isFlipX);
  void GreyRole();
  void ClearObj();

  std::string m_RoleId;
  engine::Ref<RoleFace> m_RoleFace;
};
