#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
  using Setter = std::function<void(float progress)>;
  // A nested tween, or a callback.
  struct Item {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    Action call;
  };

  std::vector<Ref<const Object>> needs;  // it dies with any of these
  const Object* target = nullptr;        // only compared
  std::function<Setter()> readStart;     // empty for a sequence
  Setter set;
  std::vector<Item> items;  // by start
  double lastAppend = 0;

  double duration = 0;  // of one loop
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool autoKill = true;
  Action onComplete, onStepComplete, onUpdate, onPlay, onPause;

  double waited = 0;
  double position = 0;  // over all loops
  double local = -1;    // within the loop; below 0 until first shown
  bool playing = true;
  bool announced = false;  // OnPlay has run since the last pause
  bool backwards = false;
  bool complete = false;
  bool killed = false;
  bool nested = false;
  int interruptions = 0;  // lets a step notice that a callback has rewound, completed or killed the tween

  bool Alive() const;
  double Length() const;
  void Advance(double seconds);
  void GoTo(double to, bool callbacks);
  void Reset();

 private:
  void Show(double to, bool callbacks);
};

class TweenPlayer {
 public:
  Tween Add(std::shared_ptr<TweenState> tween);
  std::vector<Tween> Of(const Object* target) const;
  void Step(float seconds);
  void Clear();

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
