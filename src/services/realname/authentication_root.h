#pragma once

#include <string>

#include "engine/engine.h"

// The canvas on which the privacy and real-name windows open, in front of the game.
class AuthenticationRoot : public engine::Component {
 public:
  static void Describe(engine::Type<AuthenticationRoot>& type);
  void Awake() override;
  // Its own event system yields to any other.
  void Update() override;

  // For a scene without one; off wherever the engine's router runs.
  engine::Node* EventSystem() const { return _eventSystem; }

  void SetBgColorBack() { SetBackground(1); }
  void SetBgColorHalfBack() { SetBackground(0.4F); }
  void SetBgColorClear() { SetBackground(0); }
  void Destroy() { engine::Destroy(node()); }

 private:
  void SetBackground(float alpha);

  engine::Ref<engine::Image> maskBg;
  engine::Ref<engine::Node> _eventSystem;
};

// A message that floats up and fades.
class AuthenticationToast : public engine::Component {
 public:
  static void Describe(engine::Type<AuthenticationToast>& type);
  static void Show(const std::string& message);

  void Start() override;
  // Hidden with the root, it must not come back with it.
  void OnDisable() override { engine::Destroy(node()); }

 private:
  engine::Ref<engine::Image> m_Bg;
  engine::Ref<engine::Text> m_Text;
  std::string message_;
};
