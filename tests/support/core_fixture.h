#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop.h"
#include "local/loopback_server.h"
#include "platform/host.h"
#include "platform/log.h"

// A running engine with an empty scene and none of the game's start hooks, so that a test sets the scene before
// anything is read or started. The packed settings are there, and "${loopback}" in them is `server`.
class CoreFixture : public testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'760'529'600;  // Wednesday 2025-10-15, noon
  static constexpr float kFrame = 1.0F / 64;           // sums exactly

  CoreFixture();

  // Ends the run and begins another in the same folders.
  void Restart();
  void Stop();
  platform::Host& Host() { return host_.value(); }
  engine::Engine& Engine() { return engine_.value(); }

  // Neither waits for the network or a worker.
  void Step(int frames = 1);
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame)); }
  // Runs frames, giving the network and the workers real time. False after ten seconds of it.
  bool RunUntil(const std::function<bool()>& condition);

  // How many lines that contain the text have been logged, at that level if one is given.
  int Logged(std::string_view text, std::optional<platform::LogLevel> level = {});
  std::string ReadSave(const std::string& name) const;
  void WriteSave(const std::string& name, std::string_view bytes) const;

  const platform::TemporaryFolder root;
  platform::Folders folders = platform::Folders::Under(root.Path());
  platform::Device device{.language = "en"};
  platform::VirtualClock clock{kNow};
  platform::NullDesktop desktop;
  local::LoopbackServer server;

 private:
  std::mutex log_mutex_;
  std::vector<std::pair<platform::LogLevel, std::string>> log_;
  platform::LogListener listener_;
  std::optional<platform::Host> host_;
  std::optional<engine::Engine> engine_;
};
