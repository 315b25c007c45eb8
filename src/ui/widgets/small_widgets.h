#pragma once

#include "engine/engine.h"
#include "ui/sound_name.h"

enum class CursorDirection { Down, Up, Left, Right, LeftDown };
std::span<const std::string_view> EnumNames(CursorDirection);

// Turns a picture that points down to its direction, and bobs it.
class ComponentCursorMove : public engine::Component {
 public:
  static void Describe(engine::Type<ComponentCursorMove>& type);

  void Awake() override;
  void OnEnable() override { bob_.PlayForward(); }
  void OnDisable() override { bob_.Pause(); }

  CursorDirection m_Direction = CursorDirection::Down;

 private:
  engine::Tween bob_;
};

// Plays an effect when its node is clicked, and a moment later changes the music.
class ClickSound : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<ClickSound>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;

  SoundName m_EffectSoundName = SoundName::none;
  SoundName m_BgSoundName = SoundName::none;
};

// Drives the Haze material on its node.
class HotAir : public engine::Component {
 public:
  static void Describe(engine::Type<HotAir>& type);

  void Awake() override { m_Material = Get<engine::Material>(); }
  void OnEnable() override;
  void OnDisable() override { engine::tween::Kill(m_Material); }

  float m_XOffset = 0;
  float m_YOffset = 0;
  float m_Time = 1;
  float m_Power = 0;

 private:
  engine::Ref<engine::Material> m_Material;
};

// Keeps a Clip material's bounds on its node's rectangle.
class ParticleMask : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleMask>& type);

  void LateUpdate() override;

  engine::Ref<engine::Material> m_Material;

 private:
  engine::Rect bounds_;
};
