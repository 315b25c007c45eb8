/*
 * Assembles one run from the host, the GUI and the engine, and calls the start hooks around the
 * first scene. Input is offered to the GUI first and reaches the engine only when the GUI does not
 * take it. Draw lays the GUI's list over the scene's, and GetDrawList falls back to the scene
 * alone while the GUI is empty.
 */
#include "app/application.h"

#include "app/component_types.h"
#include "app/start_hooks.h"
#include "engine/bundles/bundle.h"
#include "engine/runtime.h"
#include "engine/scene/template.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

engine::Engine::Options EngineOptions(const Application::Options& options, const platform::Clock& clock) {
  engine::Engine::Options result;
  RegisterComponentTypes(result.types);
  result.dataFolder = options.folders.content;
  result.screenSize = options.screen_size;
  result.seed = options.seed;
  // The engine's time starts at zero: if the clock read 500 here and reads 503 later, the engine
  // sees 3. The clock is held by reference and must outlive the engine.
  result.clock = [&clock, start = clock.Seconds()] { return clock.Seconds() - start; };
  return result;
}

void LoadFirstScene(const std::string& name) {
  if (name.empty()) return;
  if (const auto scene = engine::LoadResource<engine::Template>(name)) {
    engine::Instantiate(scene);
    return;
  }
  platform::LogError("The scene \"" + name + "\" is missing from " + engine::DataFolder() + "; pack the content again");
  engine::Quit();
}

platform::DrawList Stacked(platform::DrawList below, const platform::DrawList& above) {
  for (platform::DrawRequest request : above.requests) {
    // A request's firstVertex counts from the start of the joined array. With 120 vertices below,
    // a request that began at 6 must begin at 126. The vertices are appended only after the loop,
    // so the offset stays the same for each request.
    request.firstVertex += static_cast<int>(below.vertices.size());
    below.requests.push_back(std::move(request));
  }
  below.vertices.insert(below.vertices.end(), above.vertices.begin(), above.vertices.end());
  return below;
}

}  // namespace

Application::Application(const Options& options, platform::Clock& clock, platform::Desktop& desktop,
                         platform::Audio* audio)
    : host_(options.folders, options.device, clock, desktop, audio),
      gui_(options.screen_size),
      engine_(EngineOptions(options, clock)) {
  host_.dispatcher.RunInBackground(platform::LoadFonts);
  engine::Shielded(PlugInStandIns);
  engine::Shielded(BeforeFirstScene);
  LoadFirstScene(options.first_scene);
  engine::Shielded(AfterFirstScene);
}

void Application::Post(const platform::InputEvent& event) {
  if (!gui_.Post(event)) engine_.Post(event);
}

void Application::SetBackground(bool background) {
  // The window's loop calls this on each turn, so preferences are saved repeatedly while the game
  // stays in the background.
  engine_.SetPaused(background);
  // No frame will come to save what the game has just noted down.
  if (background) host_.preferences.Save();
}

void Application::Step(float seconds) {
  host_.BeginFrame();
  engine_.Step(seconds);
  gui_.Step(seconds);
  host_.EndFrame();
}

bool Application::Draw() {
  const bool scene_changed = engine_.Draw();
  const platform::DrawList& gui = gui_.GetDrawList();
  platform::DrawList next = gui.requests.empty() ? platform::DrawList{} : Stacked(engine_.GetDrawList(), gui);
  // When the GUI closes, next is empty and with_gui_ is not, so the change is reported and the
  // scene is painted again even if it stood still.
  const bool gui_changed = next != with_gui_;
  with_gui_ = std::move(next);
  return scene_changed || gui_changed;
}

const platform::DrawList& Application::GetDrawList() const {
  return with_gui_.requests.empty() ? engine_.GetDrawList() : with_gui_;
}

bool Application::IsTyping() const { return engine::IsTyping() || gui_.IsTyping(); }

platform::Host::Exit Application::RequestedExit() const {
  using Exit = platform::Host::Exit;
  // An exit set on the host wins; the engine's request to quit counts only while the host has
  // none.
  return host_.exit == Exit::kNone && engine_.QuitRequested() ? Exit::kQuit : host_.exit;
}
