#pragma once

#include "engine/engine.h"

inline constexpr engine::Vec2 kDesignSize{1136, 640};

// How the design is fitted to a screen: by width on one that is narrower, else by height.
struct ScreenFit {
  float aspect = 1;
  bool narrow = false;
  // Of a picture of the design's size that covers the screen.
  engine::Vec2 scale{1, 1};
  engine::Vec2 size = kDesignSize;

  static ScreenFit For(engine::Vec2 pixels);
  void Apply(engine::Canvas& canvas) const;
};

// Fits the canvas on its node when it starts.
class ScreenAdaptCtrl : public engine::Component {
 public:
  static bool IsPad();
  static bool IsNotch();
  static float ScreenAspect();
  static engine::Vec2 FullScreenScale();
  static engine::Vec2 FullScreenSize();

  void Start() override { ScreenAdapt(); }
  void ScreenAdapt();
};
