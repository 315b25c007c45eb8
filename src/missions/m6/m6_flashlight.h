#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// The ultraviolet lamp, dragged over a darkened room until its beam covers the hidden mark.
class M6Flashlight : public engine::Component,
                     public engine::PressHandler,
                     public engine::HoverHandler,
                     public engine::DragHandler {
 public:
  static constexpr engine::Vec2 kBeamOffset{-141, 69};

  static void Describe(engine::Type<M6Flashlight>& type);

  void Btn_ShowFlashLight();

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Ref<engine::Node> m_rootObj;
  engine::Ref<engine::Node> canvas;
  engine::Ref<engine::Node> imgRect;
  engine::Vec2 offset;  // from the pointer to the lamp, while it is held
  engine::Vec2 imgReduceScale{0.8F, 0.8F};
  engine::Vec2 imgNormalScale{1, 1};
  engine::Ref<engine::Node> image2;  // when set, `img` is dragged along inside it
  engine::Ref<engine::Node> img;
  engine::Ref<engine::Node> m_Blood;       // a sibling of m_checkImage, so that their positions compare
  engine::Ref<engine::Node> m_Lens;        // gives the size of what is searched
  engine::Ref<engine::Node> m_checkImage;  // gives its lower left corner
  std::string m_ClueId;
  std::string m_ChatID;
  bool isGet = false;

 private:
  std::string FoundKey() const { return "GetClue" + m_ClueId; }
  void MoveTo(engine::Vec2 position);
  bool CoversMark() const;
  void TakeMark();
};

// The lamp's circle of light: the pictures listed, each with the Lens effect, show only inside it.
class M6LampBeam : public engine::Component {
 public:
  static void Describe(engine::Type<M6LampBeam>& type);

  void LateUpdate() override;

  std::vector<engine::Ref<engine::Material>> m_Lit;
  float m_Radius = 120;
};
