/*
 * Runs the developer console as a component. Awake hooks up the drawing and, when IsDev holds, the
 * log; Update builds the panels on its first run and then reads the keys. Whether the console is
 * open is kept in DevGUIRenderer, which the static methods pass on to.
 */
#include "core/devconsole/develope_manager.h"

#include <algorithm>

#include "core/devconsole/dev_gui_renderer.h"
#include "core/devconsole/log_to_screen.h"
#include "platform/host.h"
#include "sdk/tools.h"

namespace QuorVia::Develope {
namespace {

// The lower limit is above 0 so that doubling can speed time up again; 0 times 2 would stay 0.
constexpr float kSlowest = 0.01F;
constexpr float kFastest = 100;
constexpr float kSlowMotion = 0.1F;
constexpr int kCirclesToOpenViewer = 5;

struct Console {
  bool Inited = false;
  std::function<void(const std::string&)> onLog;
};

engine::Ref<LogViewer> Viewer() { return Core::ComponentOnOwnObject<LogViewer>("LogViewer"); }

void ScaleTime(float factor) { engine::SetTimeScale(std::clamp(engine::TimeScale() * factor, kSlowest, kFastest)); }

}  // namespace

void DevelopeManager::InitAuto() {
  Instance();
  platform::LogInfo("CREATE DEV INSTANCE");
}

std::function<void(const std::string&)>& DevelopeManager::OnLogCallback() { return engine::Global<Console>().onLog; }

// Asks IsDev, which Open and Close do not.
void DevelopeManager::Toggle() {
  if (Q_SDK::Tools::IsDev()) DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen());
}

void DevelopeManager::Open() { DevGUIRenderer::ToggleVisible(true); }
void DevelopeManager::Close() { DevGUIRenderer::ToggleVisible(false); }
void DevelopeManager::ShowLogViewer() { Viewer()->SetShown(true); }

void DevelopeManager::Awake() {
  // Hooked before the IsDev check, so Open can show the console in either case.
  layer_.emplace(DevGUIRenderer::OnGUI);
  if (!Q_SDK::Tools::IsDev()) return;
  Viewer()->numOfCircleToShow = kCirclesToOpenViewer;
  // Errors come from any thread, and the callback belongs on the main one.
  logCallback_.emplace(
      [post = platform::CurrentHost().dispatcher.GetMailbox()](platform::LogLevel level, std::string_view message) {
        if (level != platform::LogLevel::kError) return;
        // The line is built as a string of its own, since the view may not last until the post
        // runs. The callback is looked up only then, so one set in the meantime is used.
        post([line = "<color=red>" + std::string(message) + "</color>"] { engine::Call(OnLogCallback(), line); });
      });
}

void DevelopeManager::Update() {
  InitIfNeed();
  EditorCheatUpdate();
}

void DevelopeManager::InitIfNeed() {
  // The flag is set before Init runs, so Init can't start twice. Waiting for the first Update lets
  // in pages that were added after Awake.
  if (!std::exchange(engine::Global<Console>().Inited, true)) DevGUIRenderer::Init();
}

void DevelopeManager::EditorCheatUpdate() {
  // Read before the typing check, so Escape works from a text field too.
  if (engine::KeyWentDown("escape")) Toggle();
  if (engine::IsTyping()) return;
  // Starting from 1, the seventh press is cut short: 64 * 2 = 128 becomes 100.
  if (engine::KeyWentDown(".")) ScaleTime(2);
  if (engine::KeyWentDown(",")) ScaleTime(0.5F);
  if (engine::KeyWentDown("/")) engine::SetTimeScale(1);
  if (engine::KeyWentDown("m")) engine::SetTimeScale(kSlowMotion);
}

}  // namespace QuorVia::Develope
