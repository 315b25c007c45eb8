/*
 * Changes tweens through weak handles, while the player keeps the states and steps them. Setters
 * and controls pass through With, which locks the state, skips one that is gone or dead, and hands
 * back a handle for chaining. Sequences are built through Nest and InsertItem, which keep the
 * items sorted by start and stretch the sequence to hold them. Controls that move or end a tween
 * raise its interruptions count, so that a step already under way stops instead of writing over
 * their result.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_player.h"

namespace engine {
namespace {

void InsertItem(TweenState& sequence, TweenState::Item item) {
  const double length = item.tween ? item.tween->Length() : 0;
  sequence.duration = std::max(sequence.duration, item.at + length);
  // upper_bound puts an item behind others with the same start, so they run in the order they were
  // added.
  const auto after = std::ranges::upper_bound(sequence.items, item.at, {}, &TweenState::Item::at);
  sequence.items.insert(after, std::move(item));
}

// A tween can be nested once, and not in itself. Its delay is folded into its start, since GoTo
// does not wait: appended at 2 with delay 0.5 and length 1, it starts at 2.5 and the sequence
// grows to 3.5.
void Nest(TweenState& sequence, double at, const std::shared_ptr<TweenState>& tween) {
  if (!tween || tween->nested || tween.get() == &sequence) return;
  tween->nested = true;
  // An endless child would give the sequence an infinite duration.
  tween->loops = std::max(tween->loops, 1);
  // The sequence dies with any object that the child needs.
  sequence.needs.insert(sequence.needs.end(), tween->needs.begin(), tween->needs.end());
  InsertItem(sequence, {at + tween->delay, tween, {}});
}

// Clearing announced lets onPlay run again on resuming; onPause runs only if the tween was
// playing.
void Halt(TweenState& tween) {
  tween.announced = false;
  if (std::exchange(tween.playing, false)) Call(tween.onPause);
}

}  // namespace

template <class F>
Tween Tween::With(F change) const {
  // A copy, since a callback may overwrite the handle that this was called on.
  Tween self = *this;
  if (const std::shared_ptr<TweenState> state = state_.lock(); state && state->Alive()) change(*state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& t) { t.ease = ease; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& t) {
    t.loops = loops == 0 ? 1 : loops;
    t.loopType = type;
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& t) { t.delay = seconds; });
}
Tween Tween::SetAutoKill(bool autoKill) const {
  return With([&](TweenState& t) { t.autoKill = autoKill; });
}

Tween Tween::SetTarget(const Object* target) const {
  return With([&](TweenState& t) {
    t.target = target;
    // Earlier needs stay, so a retargeted tween still dies with its former target.
    if (target) t.needs.emplace_back(target);
  });
}

Tween Tween::OnComplete(Action call) const {
  return With([&](TweenState& t) { t.onComplete = std::move(call); });
}
Tween Tween::OnStepComplete(Action call) const {
  return With([&](TweenState& t) { t.onStepComplete = std::move(call); });
}
Tween Tween::OnUpdate(Action call) const {
  return With([&](TweenState& t) { t.onUpdate = std::move(call); });
}
Tween Tween::OnPlay(Action call) const {
  return With([&](TweenState& t) { t.onPlay = std::move(call); });
}
Tween Tween::OnPause(Action call) const {
  return With([&](TweenState& t) { t.onPause = std::move(call); });
}

Tween Tween::Append(const Tween& tween) const {
  // lastAppend is the start before the child's delay, so a Join after it counts from there.
  return With([&](TweenState& t) { Nest(t, t.lastAppend = t.duration, tween.state_.lock()); });
}

Tween Tween::Join(const Tween& tween) const {
  return With([&](TweenState& t) { Nest(t, t.lastAppend, tween.state_.lock()); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
  return With([&](TweenState& t) { Nest(t, at, tween.state_.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& t) { t.lastAppend = std::exchange(t.duration, t.duration + seconds); });
}

Tween Tween::AppendCallback(Action call) const {
  return With([&](TweenState& t) { InsertItem(t, {t.lastAppend = t.duration, nullptr, std::move(call)}); });
}

Tween Tween::InsertCallback(float at, Action call) const {
  return With([&](TweenState& t) { InsertItem(t, {at, nullptr, std::move(call)}); });
}

Tween Tween::Play() const {
  return With([](TweenState& t) { t.playing = t.backwards || !t.complete; });
}

Tween Tween::PlayForward() const {
  return With([](TweenState& t) {
    t.backwards = false;
    t.playing = !t.complete;
  });
}

Tween Tween::PlayBackwards() const {
  return With([](TweenState& t) { t.backwards = t.playing = true; });
}
Tween Tween::Pause() const { return With(Halt); }

void Tween::Restart() const {
  With([](TweenState& t) {
    ++t.interruptions;
    t.Reset();
    t.playing = true;
  });
}

void Tween::Rewind() const {
  With([](TweenState& t) {
    ++t.interruptions;
    t.Reset();
    Halt(t);
  });
}

void Tween::Complete(bool withCallbacks) const {
  With([&](TweenState& t) {
    if (t.loops < 0 || t.complete) return;
    // Raised before GoTo takes its own copy, so this stops an outer step but not the jump itself.
    ++t.interruptions;
    t.GoTo(t.Length(), withCallbacks);
  });
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& t) {
    if (complete) Complete();
    ++t.interruptions;
    // The player drops the state at the end of a Step; until then Alive already turns other calls
    // away.
    t.killed = true;
  });
}

bool Tween::IsActive() const {
  const std::shared_ptr<TweenState> state = state_.lock();
  return state && state->Alive();
}

bool Tween::IsPlaying() const { return IsActive() && state_.lock()->playing; }
bool Tween::IsComplete() const { return IsActive() && state_.lock()->complete; }

}  // namespace engine
