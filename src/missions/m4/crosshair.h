#pragma once

#include <vector>

#include "missions/m4/crosshair_parts.h"

// Aiming with two sweeping bars: one tap stops the horizontal bar, the next stops the vertical one and fires. It is
// part of a panel, which decides what a hit means. The template part of the same name holds its nodes.
class Crosshair {
 public:
  static constexpr float kSpeedH = 420;
  static constexpr float kSpeedV = 550;

  virtual ~Crosshair() = default;

  virtual std::vector<M4HeadImageCollider*> Targets() const { return {m_Collider}; }

  engine::Ref<engine::Node> m_ImageH_Tran;
  engine::Ref<engine::Node> m_ImageV_Tran;
  engine::Ref<M4HeadImageCollider> m_Collider;
  engine::Ref<M4GameFiled> m_videoGoPop;
  engine::Ref<engine::Node> m_MurdererObj;
  engine::Ref<M4GunAnim> m_GunAnim;
  engine::Vec2 HVector2;  // Where the bars start: clear of every target, or a restart would leave its flags wrong.
  engine::Vec2 VVector2;
  int touchCount = 0;
  bool startgame = false;
  bool canTouch = false;
  bool isH_Up = false;  // The directions outlast a restart.
  bool isV_Up = false;
  float ShootSpeed = kSpeedH;

 protected:
  template <class T>
  static void DescribeCrosshair(engine::Type<T>& type) {
    type.Field("m_ImageH_Tran", &Crosshair::m_ImageH_Tran);
    type.Field("m_ImageV_Tran", &Crosshair::m_ImageV_Tran);
    type.Field("m_Collider", &Crosshair::m_Collider);
    type.Field("m_videoGoPop", &Crosshair::m_videoGoPop);
    type.Field("m_MurdererObj", &Crosshair::m_MurdererObj);
    type.Field("m_GunAnim", &Crosshair::m_GunAnim);
  }

  void RememberBars();
  void ResetBars();
  void ShowBars(bool shown);
  // `owner` is the panel that this is part of.
  void StartAiming(engine::Component& owner);
  void StopAiming();
  // For Update.
  void MoveBars();
  // Counts a tap on the field. True when it fires, as does every tap after it until the aiming stops.
  bool PullTrigger();
  // `then` runs when the gun's clip ends. These two may be given callbacks that capture the panel.
  void Fire(engine::Action then);
  // Shows the failure pop in place of the heads-up window.
  void OfferRetry(engine::Action retry, engine::Action skip);

 private:
  void ShowHowTo(bool shown);
};
