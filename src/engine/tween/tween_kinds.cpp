/*
 * Builds the kinds of tween and hands them to the current runtime's player. A kind supplies a
 * function that reads the start value and returns a setter for eased progress; Make stores it in a
 * state, and Property and Member cover the common case of blending one value into another. Nothing
 * on the target is read until the tween is first shown. The functions at the end act on the
 * top-level tweens of one target.
 */
#include <algorithm>

#include "engine/runtime.h"
#include "engine/state.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace engine::tween {
namespace {

using Setter = TweenState::Setter;

// The setters hold raw pointers: a tween is never stepped once its target is gone.
Tween Make(const Object* target, float seconds, std::function<Setter()> readStart) {
  auto state = std::make_shared<TweenState>();
  state->duration = std::max(seconds, 0.0F);
  state->readStart = std::move(readStart);
  return Current().tweens.Add(std::move(state)).SetTarget(target);
}

Tween NoTarget() {
  platform::LogError("A tween was started on an object that is not set or has been destroyed");
  return {};
}

template <class V, class Get, class Set>
Tween Property(const Object* target, V to, float seconds, Get get, Set set) {
  // The lambdas may hold a null pointer here, but they have not been called yet, so this check is
  // early enough.
  if (!target) return NoTarget();
  // The outer lambda runs once, at the first showing, and fixes `from` for later loops and
  // restarts. Progress 1 sets `to` itself, so rounding in Lerp cannot miss it.
  return Make(target, seconds, [=] { return [=, from = V(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

// `field` gives a reference to what changes.
template <class V, class Field>
Tween Member(const Object* target, V to, float seconds, Field field) {
  return Property(target, to, seconds, field, [field](V value) { field() = value; });
}

Tween LocalAxis(Node* node, float Vec2::*axis, float to, float seconds) {
  // Shifts position by the gap between the wanted and the present local coordinate: wanted 100 and
  // now 80 turns a position.x of 30 into 50. The other axis is left to other tweens.
  return Property(
      node, to, seconds, [=] { return node->LocalPosition().*axis; },
      [=](float value) { node->position.*axis += value - node->LocalPosition().*axis; });
}

}  // namespace

// Having no readStart marks a sequence. Its duration starts at 0 and grows with its items; an ease
// other than linear would warp their times.
Tween Sequence(const Object* target) { return Make(target, 0, nullptr).SetEase(Ease::Linear); }

Tween Move(Node* node, Vec2 to, float seconds) {
  return Member(node, to, seconds, [node]() -> Vec2& { return node->position; });
}
Tween MoveX(Node* node, float to, float seconds) {
  return Member(node, to, seconds, [node]() -> float& { return node->position.x; });
}
Tween MoveY(Node* node, float to, float seconds) {
  return Member(node, to, seconds, [node]() -> float& { return node->position.y; });
}

Tween LocalMove(Node* node, Vec2 to, float seconds) {
  return Property(
      node, to, seconds, [node] { return node->LocalPosition(); }, [node](Vec2 at) { node->SetLocalPosition(at); });
}

Tween LocalMoveX(Node* node, float to, float seconds) { return LocalAxis(node, &Vec2::x, to, seconds); }
Tween LocalMoveY(Node* node, float to, float seconds) { return LocalAxis(node, &Vec2::y, to, seconds); }

Tween WorldMove(Node* node, Vec2 to, float seconds) {
  return Property(
      node, to, seconds, [node] { return node->WorldPosition(); }, [node](Vec2 at) { node->SetWorldPosition(at); });
}

Tween Size(Node* node, Vec2 to, float seconds) {
  return Member(node, to, seconds, [node]() -> Vec2& { return node->size; });
}
Tween Scale(Node* node, Vec2 to, float seconds) {
  return Member(node, to, seconds, [node]() -> Vec2& { return node->scale; });
}

Tween Rotate(Node* node, float degrees, float seconds, bool fullTurns) {
  // The start is the present angle moved by whole turns to within 180 of the goal. From 350 to 10,
  // remainder(-340, 360) is 20, so the start is -10 and the node turns by 20.
  const auto start = [=] {
    return fullTurns ? node->rotation : degrees - std::remainder(degrees - node->rotation, 360.0F);
  };
  return Property(node, degrees, seconds, start, [node](float angle) { node->rotation = angle; });
}

Tween Shake(Node* node, float seconds, Vec2 strength, int vibrato, bool fadeOut) {
  if (!node) return NoTarget();
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // First and last stay zero, so the shake begins and ends at rest. The others are rolled now, so
  // loops and restarts repeat them; their horizontal direction alternates.
  std::vector<Vec2> offsets(jolts + 1);
  for (int i = 1; i < jolts; ++i) {
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
    offsets[i] = strength * Vec2{RandomFloat(0.6F, 1) * (i % 2 == 0 ? 1.0F : -1.0F), RandomFloat(-1, 1)} * fade;
  }
  return Make(node, seconds,
              [=] {
                return [=, rest = node->position](float t) {
                  const float along = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(jolts);
                  // With 5 jolts, t = 0.5 gives along = 2.5, halfway from offset 2 to 3. At t = 1
                  // the min keeps jolt at 4, so jolt + 1 is the last offset.
                  const int jolt = std::min(static_cast<int>(along), jolts - 1);
                  node->position = rest + Lerp(offsets[jolt], offsets[jolt + 1], along - static_cast<float>(jolt));
                };
              })
      .SetEase(Ease::Linear);
}

Tween Fade(Graphic* graphic, float alpha, float seconds) {
  return Member(graphic, alpha, seconds, [graphic]() -> float& { return graphic->color.a; });
}
Tween Fade(CanvasGroup* group, float alpha, float seconds) {
  return Member(group, alpha, seconds, [group]() -> float& { return group->alpha; });
}
Tween Tint(Graphic* graphic, Color to, float seconds) {
  return Member(graphic, to, seconds, [graphic]() -> Color& { return graphic->color; });
}
Tween Fill(Image* image, float amount, float seconds) {
  return Member(image, amount, seconds, [image]() -> float& { return image->fillAmount; });
}

Tween Value(Material* material, const std::string& property, float to, float seconds) {
  return Property(
      material, to, seconds, [=] { return material->GetFloat(property); },
      [=](float value) { material->SetFloat(property, value); });
}

Tween Type(Text* text, const std::string& to, float seconds) {
  if (!text) return NoTarget();
  const auto count = static_cast<float>(platform::CountCharacters(to));
  return Make(text, seconds, [=] {
    return [=](float t) {
      if (text->GetText() != to) text->SetText(to);
      // With 20 characters, half time under the default out-quad is t = 0.75 and shows 15. The max
      // is for eases that dip below 0.
      text->SetVisibleCharacters(t >= 1 ? -1 : static_cast<int>(std::lround(std::max(t, 0.0F) * count)));
    };
  });
}

Tween Float(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  return Property(
      target, to, seconds, [from] { return from; }, std::move(set));
}

void Kill(const Object* target, bool complete) {
  // Of returns its own list of handles, so callbacks that add or end tweens do not disturb the
  // loop.
  for (const Tween& tween : Current().tweens.Of(target)) tween.Kill(complete);
}

void Complete(const Object* target, bool withCallbacks) {
  for (const Tween& tween : Current().tweens.Of(target)) tween.Complete(withCallbacks);
}

void Pause(const Object* target) { std::ranges::for_each(Current().tweens.Of(target), &Tween::Pause); }
void PlayForward(const Object* target) { std::ranges::for_each(Current().tweens.Of(target), &Tween::PlayForward); }
void Restart(const Object* target) { std::ranges::for_each(Current().tweens.Of(target), &Tween::Restart); }
// A tween waiting out its delay counts, a paused one does not.
bool IsTweening(const Object* target) { return std::ranges::any_of(Current().tweens.Of(target), &Tween::IsPlaying); }

}  // namespace engine::tween
