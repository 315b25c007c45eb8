#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// What game code asks of the running engine. Main thread only.
namespace engine {

// False before the engine is made and after it is gone.
bool IsRunning();
// True from the start of the scene's teardown.
bool IsQuitting();
// Asks the application to end after this frame.
void Quit();

// Scaled; inside FixedUpdate it is the fixed step.
float DeltaTime();
float UnscaledDeltaTime();
inline constexpr float kFixedDeltaTime = 0.02F;
// Scaled seconds since start-up.
double Time();
// Seconds since start-up by the clock: goes on while the game is suspended.
double RealTime();
std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);

// From the one seeded source. The whole-number form leaves `end` out.
std::int64_t RandomInt(std::int64_t begin, std::int64_t end);
float RandomFloat(float min, float max);

// In pixels, fixed at start-up: a resized window only scales it.
Vec2 ScreenSize();

// These describe the current frame. Key names are lower case: "escape", "m", ".".
bool KeyWentDown(std::string_view key);
bool KeyWentUp(std::string_view key);
bool PointerWentDown();
bool PointerWentUp();
bool PointerIsDown();
Vec2 PointerPosition();  // world
// A text field has the focus.
bool IsTyping();
// How many event systems deliver input to the UI: the engine's router, while the engine runs, serves every canvas.
// A template that brings an "EventSystem" of its own, for a scene that might have none, switches it off beside this.
int ActiveEventSystems();

// Owned by no object, so they outlive whoever asked: wrap what captures `this` in Guard.
TaskHandle After(Seconds delay, Action call);
TaskHandle After(Frames delay, Action call);
TaskHandle StartGlobalRoutine(Routine routine);

// Texts that a template gives by id are looked up here, again after every call.
void SetLocalisation(std::string language, std::function<std::string(const std::string& id)> lookUp);
// "en", "zh-cn", "zh-tw", "ja" or "ko".
const std::string& Language();

void* GlobalSlot(std::type_index type, std::shared_ptr<void> (*create)());

// The one T of this run of the game, made on first use and destroyed after the scene, newest first. Keeping all static
// state here lets a test start the game many times in one process.
template <class T>
T& Global() {
  return *static_cast<T*>(GlobalSlot(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
