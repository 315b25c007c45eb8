#pragma once

#include <string>

#include "engine/ui/image.h"

// The opening animation of missions 6 to 10. Its clip ends with the event AnimEnd; m_ClickObj calls Btn_Click.
class M6StartAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M6StartAnim>& type);

  void AnimEnd();
  virtual void Btn_Click();

  engine::Ref<engine::Node> m_ClickObj;
  engine::Ref<engine::Node> m_StartAnimPanel;
  std::string m_EndOperation;

 protected:
  // Swaps the animation for the main panel behind black, then runs `then`.
  void Leave(engine::Action then);
};

// The opening narrative of missions 2 and 3, which their main panels start and take over from.
class NarrativePanel : public engine::Component {
 public:
  static void Describe(engine::Type<NarrativePanel>& type);

  void AnimEnd();
  void Btn_Touch();
  // Shows the narrative without the heads-up window. On the last tap the screen goes black, `key` is saved and
  // `adPoint` offered; then `reveal` runs as the black starts to lift, and `then` once it has.
  void Play(const std::string& key, const std::string& adPoint, engine::Action reveal, engine::Action then);

  void Awake() override;

  engine::Ref<engine::Image> m_BtnObj;
  engine::Action OnEndCall;
};
