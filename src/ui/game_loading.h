#pragma once

#include "engine/engine.h"

class ProgressBar;

// The loading screen. It has a fixed length; the caller's work runs behind it shortly before the bar is full.
class GameLoading : public engine::Component {
 public:
  static void Describe(engine::Type<GameLoading>& type);
  static GameLoading* Instance();

  // `end` runs after the screen has faded out. Either may be empty.
  void ShowLoading(engine::Action begin, engine::Action end = {});

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Image> m_Car;
  float m_TotalLoadingTime = 3;

 private:
  void Hide();

  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Ref<engine::Text> m_TextPoint;
  float m_NowLoadingTime = 0;
  bool m_IsLoading = false;
  engine::Action m_BeginCall;
  engine::Action m_EndCall;
};
