#pragma once

#include <functional>

#include "engine/animation/animation.h"
#include "engine/animation/trigger.h"

// A target of the crosshair. Its node also carries a BoxTrigger.
class M4HeadImageCollider : public engine::Component, public engine::TriggerHandler {
 public:
  void OnTriggerEnter(engine::BoxTrigger& other) override;
  void OnTriggerExit(engine::BoxTrigger& other) override;
  void Clear();
  bool IsShotOk() const { return IsImageHCollider && IsImageVCollider; }

  bool IsImageHCollider = false;
  bool IsImageVCollider = false;

 private:
  void SetCrossedBy(const std::string& bar, bool crossed);
};

// The shot. Its clip ends with the event AnimEnd.
class M4GunAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M4GunAnim>& type);

  void PlayAnim(engine::Action call);
  void AnimEnd();

  engine::Ref<engine::Animation> m_Animation;
  engine::Action m_Call;
};

// After a miss: try again, or pay to skip the game.
class M4GameFiled : public engine::Component {
 public:
  static constexpr int kSkipPrice = 4;

  static void Describe(engine::Type<M4GameFiled>& type);

  void ShowGameFiled(std::function<void(bool skipped)> action);
  void Btn_Retry();
  void Btn_Skip();

  std::function<void(bool skipped)> onCall;

 private:
  void Answer(bool skipped);
};
