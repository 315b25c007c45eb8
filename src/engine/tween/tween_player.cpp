/*
 * Steps tween states and works out what they show. Step gives each running top-level tween its
 * time through Advance, which spends the delay first. GoTo turns a position over all loops into a
 * time within one loop, and Show passes that to the setter, or to the items of a sequence, which
 * go through GoTo in turn. Callbacks may restart, complete or kill the tween along the way, so the
 * code then compares interruptions with an earlier copy and stops if it has changed.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace engine {
namespace {

// Thirty steps of a sixtieth must finish a half-second tween.
constexpr double kTimeSlack = 1e-5;

// One callback's exception must not leave the tween half stepped.
void Fire(const Action& call) {
  if (call) Shielded([&] { Call(call); });
}

}  // namespace

bool TweenState::Alive() const {
  return !killed && std::ranges::all_of(needs, [](const Ref<const Object>& need) { return need != nullptr; });
}

double TweenState::Length() const {
  if (duration <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Advance(double seconds) {
  if (!backwards && waited < delay) {
    const double wait = std::min(seconds, delay - waited);
    waited += wait;
    // The rest of the step moves the tween at once: 0.1 of delay left and a step of 0.25 leave
    // 0.15.
    seconds -= wait;
    if (waited < delay) return;
  }
  if (!std::exchange(announced, true)) Fire(onPlay);
  if (!playing || !Alive()) return;
  GoTo(position + (backwards ? -seconds : seconds), true);
  if (backwards && position <= 0) playing = false;
}

void TweenState::Show(double to, bool callbacks) {
  const double from = std::exchange(local, to);
  if (readStart) {
    if (!set) set = readStart();
    set(duration > 0 ? Eased(ease, static_cast<float>(to / duration)) : 1);
    return;
  }
  const auto eased = [this](double time) {
    // Times up to 0 pass unchanged: this keeps the -1 of an unshown sequence below an item at 0,
    // and avoids dividing by a zero duration.
    return ease == Ease::Linear || time <= 0 ? time : duration * Eased(ease, static_cast<float>(time / duration));
  };
  const double was = eased(from), now = eased(to);
  if (now < was) {
    // Undone from last to first, so that where two items change the same value, the earlier one's
    // start is what remains.
    for (const Item& item : std::views::reverse(items)) {
      if (!item.tween || item.tween->local < 0) continue;
      if (now < item.at) {
        item.tween->Reset();
      } else if (now < item.at + item.tween->Length()) {
        item.tween->GoTo(now - item.at, false);
      }
    }
    return;
  }
  const int seen = interruptions;
  for (std::size_t i = 0; i < items.size() && items[i].at <= now + kTimeSlack; ++i) {
    const Item& item = items[i];
    if (item.tween && !item.tween->complete && !item.tween->killed) {
      item.tween->GoTo(now - item.at, callbacks);
    } else if (callbacks && item.at > was + kTimeSlack) {
      // Fires once, when its start lies in the stretch just covered: moving from 0.9 to 1.0 fires
      // a callback at 1.0, and the next step finds it no longer ahead of `was`.
      Fire(item.call);
    }
    if (interruptions != seen || !Alive()) return;
  }
}

void TweenState::GoTo(double to, bool callbacks) {
  const double length = Length();
  to = to >= length - kTimeSlack ? length : std::max(to, 0.0);
  const bool ends = to >= length;
  const auto loopOf = [&](double at) {
    // The cap puts the very end in the last loop: duration 2 and 3 loops give floor(6 / 2) = 3,
    // capped to 2.
    return duration <= 0 ? 0 : std::min(std::floor(at / duration), std::round(length / duration) - 1);
  };
  const auto within = [&](double loop, double offset) {
    return loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0 ? duration - offset : offset;
  };
  const int seen = interruptions;
  const auto interrupted = [&] { return interruptions != seen || !Alive(); };

  const double last = loopOf(to);
  double loop = loopOf(std::exchange(position, to));
  for (; loop < last; ++loop) {
    Show(within(loop, duration), callbacks);
    if (callbacks && !interrupted()) Fire(onStepComplete);
    if (interrupted()) return;
    if (loopType == LoopType::Restart) {
      Show(0, false);
      // Below 0 again, so callbacks at time 0 fire in the next loop too.
      local = -1;
    }
  }
  Show(within(last, ends ? duration : to - last * duration), callbacks);
  if (callbacks && !interrupted()) Fire(onUpdate);
  if (interrupted()) return;

  if (std::exchange(complete, ends) || !ends) return;
  // Cleared before the callbacks, so one that plays the tween again is not overruled.
  playing = announced = false;
  if (callbacks) Fire(onStepComplete);
  if (callbacks && !interrupted()) Fire(onComplete);
  // complete is read again because a callback may have restarted the tween, which then lives on.
  if (autoKill && !nested && complete) killed = true;
}

// Keeps `set`, and with it the start value first read. playing and announced are left to the
// caller.
void TweenState::Reset() {
  for (const Item& item : std::views::reverse(items)) {
    if (item.tween && item.tween->local >= 0) item.tween->Reset();
  }
  if (set) set(0);
  waited = position = 0;
  local = -1;
  complete = backwards = false;
}

Tween TweenPlayer::Add(std::shared_ptr<TweenState> tween) { return Tween(tweens_.emplace_back(std::move(tween))); }

std::vector<Tween> TweenPlayer::Of(const Object* target) const {
  std::vector<Tween> found;
  for (const auto& tween : tweens_) {
    if (target && tween->target == target && !tween->nested) found.emplace_back(tween);
  }
  return found;
}

void TweenPlayer::Step(float seconds) {
  // By index, and only those that were here at the start: callbacks add more.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (tween.playing && !tween.nested && tween.Alive()) Shielded([&] { tween.Advance(seconds); });
  }
  // Held until the list is tidy again: destroying a state destroys what its callbacks captured,
  // and that may reach the player.
  std::vector<std::shared_ptr<TweenState>> ended;
  for (auto& tween : tweens_) {
    if (tween->nested || !tween->Alive()) ended.push_back(std::move(tween));
  }
  std::erase(tweens_, nullptr);
}

// Loops because destroying the states may add new ones.
void TweenPlayer::Clear() {
  while (!tweens_.empty()) const auto ended = std::exchange(tweens_, {});
}

}  // namespace engine
