#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Node;
class Text;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle; on an empty or killed one every call does nothing. A tween plays from the next tween step on scaled time,
// reads its start value then, runs on while its target is inactive, and is killed when it completes or its target is
// destroyed. Its callbacks die with it, so they need Guard only when they capture something that may go sooner.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Out-quad by default; a sequence is linear.
  Tween SetEase(Ease ease) const;
  // -1 for ever.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  Tween SetAutoKill(bool autoKill) const;
  Tween SetTarget(const Object* target) const;
  Tween OnComplete(Action call) const;
  Tween OnStepComplete(Action call) const;
  Tween OnUpdate(Action call) const;
  // Each time it goes from paused to playing, and at its first step.
  Tween OnPlay(Action call) const;
  Tween OnPause(Action call) const;

  // For a sequence. A tween put into one belongs to it. Join starts with the last one appended.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;
  Tween Insert(float at, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action call) const;
  Tween InsertCallback(float at, Action call) const;

  Tween Play() const;
  Tween PlayForward() const;
  Tween PlayBackwards() const;
  Tween Pause() const;
  // From the start value that it first read.
  void Restart() const;
  // Back to the start, paused.
  void Rewind() const;
  // Jumps to the end. An endless tween has none and is left alone.
  void Complete(bool withCallbacks = true) const;
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }

 private:
  template <class F>
  Tween With(F change) const;

  std::weak_ptr<TweenState> state_;
};

// With a null target these log an error and give an empty handle.
namespace tween {

// Also ends when the target of any tween in it is destroyed. Without a target, guard its callbacks.
Tween Sequence(const Object* target = nullptr);

// The anchored position.
Tween Move(Node* node, Vec2 to, float seconds);
Tween MoveX(Node* node, float to, float seconds);
Tween MoveY(Node* node, float to, float seconds);
Tween LocalMove(Node* node, Vec2 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
Tween WorldMove(Node* node, Vec2 to, float seconds);
Tween Size(Node* node, Vec2 to, float seconds);
Tween Scale(Node* node, Vec2 to, float seconds);
// The short way round; or, with `fullTurns`, through every degree between.
Tween Rotate(Node* node, float degrees, float seconds, bool fullTurns = false);
// Jolts the anchored position `vibrato` times a second, and ends where it began.
Tween Shake(Node* node, float seconds, Vec2 strength, int vibrato = 10, bool fadeOut = true);

Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Tint(Graphic* graphic, Color to, float seconds);
Tween Fill(Image* image, float amount, float seconds);
Tween Value(Material* material, const std::string& property, float to, float seconds);
// Sets the whole text at once and shows it character by character.
Tween Type(Text* text, const std::string& to, float seconds);
Tween Float(const Object* target, float from, float to, float seconds, std::function<void(float)> set);

// By the object that a tween was made for: a fade belongs to the graphic, a move to the node.
void Kill(const Object* target, bool complete = false);
void Complete(const Object* target, bool withCallbacks = false);
void Pause(const Object* target);
void PlayForward(const Object* target);
void Restart(const Object* target);
bool IsTweening(const Object* target);

}  // namespace tween
}  // namespace engine
