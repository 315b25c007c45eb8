#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// On a portrait's root, whose own image is face 1. The children "face2"... are drawn over it, "nictation" is the blink.
class RoleFace : public engine::Component {
 public:
  void ShowFace(int faceId);
  void StopFace();
  void PlayNictation();
  void SetRoleColor(engine::Color color);

  void OnConstructed() override;

  engine::Ref<engine::Image> m_NictationImage;
  std::map<std::string, engine::Ref<engine::Node>> m_FaceDic;
  engine::Tween m_Seq;
  int fID = 0;

 private:
  engine::TaskHandle m_FirstBlink;
};
