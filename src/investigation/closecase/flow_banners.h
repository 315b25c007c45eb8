/*
 * Declares the banners that a closing plays between its steps. Two of them build on a shared base
 * that shows a text, plays a named clip and then runs the caller's end action; the last stands
 * apart because it needs a tap before it goes on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/engine.h"

// A line of words swept across the screen by a clip, whose last event is AnimFinish.
class FlowBanner : public engine::Component {
 public:
  static void Describe(engine::Type<FlowBanner>& type);

  // Hides the banner and runs the end action. An override has to call this one, or the closing
  // stops here.
  virtual void AnimFinish();

  engine::Ref<engine::Animation> m_Animation;
  std::vector<engine::Ref<engine::Text>> m_Texts;
  engine::Action m_EndCall;

 protected:
  void Play(const std::string& text_id, const std::string& clip, engine::Action endCall);
};

class GuessShowAnim : public FlowBanner {
 public:
  static void Describe(engine::Type<GuessShowAnim>& type);

  void PlayEvidenceAnim(engine::Action endCall);
  void PlayFiladAnim(engine::Action endCall);
  void PlayRoleFiladAnim(engine::Action endCall);
  void RoleFiladSoundEffect();
  void AnimFinish() override;

  // True from PlayRoleFiladAnim until the clip ends; tells the shared clip's sound handler to
  // play.
  bool m_PlayRoleFiladAnim = false;
};

class SelGuessSucAnim : public FlowBanner {
 public:
  void PlaySucAnim(engine::Action endCall);
  void PlayRoleSucAnim(engine::Action endCall);
};

// The file is shut and stamped, then waits for a tap.
class CloseCaseSucAnim : public engine::Component {
 public:
  static void Describe(engine::Type<CloseCaseSucAnim>& type);

  void PlaySucAnim(engine::Action endCall);
  void PlaySound();
  void AnimFinish();
  void Btn_Click();

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::Image> m_BgImage;
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_CaseNameText;
  engine::Action m_EndCall;
  // Set by the first tap and reset by PlaySucAnim, so each showing is answered once.
  bool isClick = false;
};
