/*
 * Answers game code's questions and requests by reading or changing the running engine's State.
 * Nearly everything goes through Current and so throws when no engine runs; IsQuitting and
 * ActiveEventSystems test for that first. GlobalSlot keeps the per-run objects that the engine's
 * destructor later releases from the back of the list.
 */
#include "engine/runtime.h"

#include "engine/state.h"

namespace engine {

bool IsQuitting() { return IsRunning() && Current().quitting; }
void Quit() { Current().quitRequested = true; }

float DeltaTime() { return Current().delta; }
float UnscaledDeltaTime() { return Current().unscaledDelta; }
double Time() { return Current().time; }
std::int64_t FrameCount() { return Current().frame; }
float TimeScale() { return Current().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void SetTimeScale(float scale) { Current().timeScale = std::max(scale, 0.0F); }

double RealTime() {
  const Engine::State& s = Current();
  // With a clock this is read afresh, so two calls in one frame can differ; without one it changes
  // only from step to step.
  return s.options.clock ? s.options.clock() - s.clockAtStart : s.unscaledTime;
}

std::int64_t RandomInt(std::int64_t begin, std::int64_t end) {
  if (end <= begin) return begin;
  // The distribution includes both of its ends, hence end - 1: (0, 3) gives 0, 1 or 2. An empty
  // range returned `begin` above without drawing from the source.
  return std::uniform_int_distribution<std::int64_t>(begin, end - 1)(Current().random);
}

float RandomFloat(float min, float max) {
  return Lerp(min, max, std::uniform_real_distribution<float>(0, 1)(Current().random));
}

Vec2 ScreenSize() { return Current().options.screenSize; }

bool KeyWentDown(std::string_view key) { return Current().input.ThisFrame().keysDown.contains(key); }
bool KeyWentUp(std::string_view key) { return Current().input.ThisFrame().keysUp.contains(key); }
bool PointerWentDown() { return Current().input.ThisFrame().pointerDown; }
bool PointerWentUp() { return Current().input.ThisFrame().pointerUp; }
bool PointerIsDown() { return Current().input.IsDown(); }
Vec2 PointerPosition() { return Current().input.Position(); }
bool IsTyping() { return Current().input.focus != nullptr; }
int ActiveEventSystems() { return IsRunning() ? 1 : 0; }

TaskHandle After(Seconds delay, Action call) { return StartGlobalRoutine(Delayed(delay, std::move(call))); }
TaskHandle After(Frames delay, Action call) { return StartGlobalRoutine(Delayed(delay, std::move(call))); }

TaskHandle StartGlobalRoutine(Routine routine) {
  return Current().scheduler.Start(std::move(routine), TaskKind::Global, nullptr, {});
}

void SetLocalisation(std::string language, std::function<std::string(const std::string&)> lookUp) {
  Engine::State& s = Current();
  s.language = std::move(language);
  s.lookUpText = std::move(lookUp);
  // Counts up even when the language is the same, so a new look-up alone also registers as a
  // change.
  ++s.localisation;
}

const std::string& Language() { return Current().language; }

void* GlobalSlot(std::type_index type, std::shared_ptr<void> (*create)()) {
  Engine::State& s = Current();
  if (const auto found = s.globalsByType.find(type); found != s.globalsByType.end()) return found->second;
  // Runs before the new object is listed. If its constructor asks for another global, that one is
  // listed first and so destroyed later, and stays usable in this one's destructor. A constructor
  // that asks for its own type would recurse without end.
  std::shared_ptr<void> made = create();
  s.globalsByType[type] = made.get();
  return s.globals.emplace_back(type, std::move(made)).second.get();
}

}  // namespace engine
