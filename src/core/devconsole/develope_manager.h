#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/vrell_singleton.h"
#include "platform/gui.h"
#include "platform/log.h"

namespace QuorVia::Develope {

// Runs the developer console, which Escape opens in a developer build. In every build it reads the keys that set the
// time scale: '.' doubles it, ',' halves it, '/' resets it and 'M' slows it to a tenth.
class DevelopeManager : public Core::VrellSingleton<DevelopeManager> {
 public:
  static constexpr Core::VrellSingletonAttribute kAttribute{"[VrellSingelton]/[DeveloperManager]"};

  static void InitAuto();
  // Hears the log's errors, in red markup, in a developer build.
  static std::function<void(const std::string&)>& OnLogCallback();

  static void Toggle();
  static void Open();
  static void Close();
  static void ShowLogViewer();

  void Awake() override;
  void Update() override;

 private:
  void InitIfNeed();
  static void EditorCheatUpdate();

  std::optional<platform::LogListener> logCallback_;
  std::optional<platform::GuiLayer> layer_;
};

}  // namespace QuorVia::Develope
