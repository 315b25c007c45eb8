/*
 * Runs the engine's life: the constructor publishes one State through `current`, Step advances it
 * by a frame, Draw turns the scene into a draw list, and the destructor takes everything down.
 * Free functions elsewhere reach the same State through Current, which throws when there is none.
 * Step fixes the order in which input, components, routines and tweens see a frame.
 */
#include "engine/loop.h"

#include <stdexcept>

#include "engine/animation/trigger.h"
#include "engine/runtime.h"
#include "engine/state.h"
#include "engine/ui/ui_pass.h"

namespace engine {
namespace {

constexpr Vec2 kDesignSize{1136, 640};
// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestStep = 1.0F / 3;

Engine::State* current = nullptr;

}  // namespace

Engine::State& Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool IsRunning() { return current != nullptr; }

Engine::Engine(Options options) : state_(std::make_unique<State>()) {
  // Thrown before `current` is touched, so the engine that is already running keeps its state.
  if (current) throw std::logic_error("an engine is already running");
  State& s = *(current = state_.get());
  s.options = std::move(options);
  s.random.seed(s.options.seed);
  if (s.options.clock) s.clockAtStart = s.options.clock();

  const Vec2 screen = s.options.screenSize;
  // The smaller ratio makes the whole design area fit, and the root grows along the other side: a
  // 1280x640 screen gives scale 1 and a root of 1280x640.
  const float scale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
  // World y points up from the middle of the screen, pixel y down from the top: at 1136x640, world
  // (10, 100) is pixel (578, 220).
  s.worldToScreen = {{scale, 0}, {0, -scale}, screen / 2};
  s.scene.Root().size = screen / scale;
}

Engine::~Engine() {
  State& s = *state_;
  s.scene.ForEachLive([](Component& component) { component.OnApplicationQuit(); });
  // Set after OnApplicationQuit has been sent, so IsQuitting is still false in those handlers.
  s.quitting = true;
  s.scene.Clear();
  // Whatever goes may touch a global, or start something, on its way out.
  do {
    s.scheduler.Clear();
    s.tweens.Clear();
    s.lookUpText = nullptr;
    if (s.globals.empty()) break;
    const auto [type, global] = std::move(s.globals.back());
    // Both records go before `global` is released at the end of this pass. If its destructor asks
    // for its own type again, a new one is made and a later pass destroys it.
    s.globals.pop_back();
    s.globalsByType.erase(type);
  } while (true);
  s.scene.Clear();
  // Last, because the destructors above may still call Current.
  current = nullptr;
}

void Engine::Post(platform::InputEvent event) { state_->input.Post(std::move(event)); }

void Engine::SetPaused(bool paused) {
  if (std::exchange(state_->paused, paused) == paused) return;
  state_->scene.ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Step(float seconds) {
  State& s = *state_;
  ++s.frame;
  s.unscaledTime += seconds;
  // Only the deltas are capped. A step of 2 seconds adds 2 to unscaledTime but, at time scale 1, a
  // third of a second to `time`.
  s.unscaledDelta = std::min(seconds, kLongestStep);
  const float delta = s.unscaledDelta * s.timeScale;
  s.delta = delta;
  s.time += delta;

  s.input.Step();
  s.scene.StartPending();

  s.delta = kFixedDeltaTime;
  // Whole fixed steps are paid off and the rest is carried over: with no debt, a delta of 0.05
  // runs two steps and leaves about 0.01. At time scale 0 none run.
  for (s.fixedDebt += delta; s.fixedDebt >= kFixedDeltaTime; s.fixedDebt -= kFixedDeltaTime) {
    s.scene.Run(&Component::FixedUpdate);
    BoxTrigger::StepAll();
  }
  s.delta = delta;

  s.scene.Run(&Component::Update);
  s.scheduler.Step();
  s.tweens.Step(delta);
  // What was activated in this frame starts before it is first drawn.
  s.scene.StartPending();
  s.scene.Run(&Component::LateUpdate);
  s.scene.EndFrame();
  UiPass::LayOut(s.scene.Root());
}

bool Engine::Draw() {
  State& s = *state_;
  s.scratch.screenSize = s.options.screenSize;
  UiPass::Draw(s.scene.Root(), s.worldToScreen, s.scratch);
  const bool changed = s.scratch != s.drawn;
  // GetDrawList now gives the new list, and the old one is emptied for the next Draw.
  std::swap(s.scratch, s.drawn);
  s.scratch.vertices.clear();
  s.scratch.requests.clear();
  return changed;
}

const platform::DrawList& Engine::GetDrawList() const { return state_->drawn; }
bool Engine::QuitRequested() const { return state_->quitRequested; }
Vec2 Engine::WorldToScreen(Vec2 world) const { return state_->worldToScreen(world); }

}  // namespace engine
