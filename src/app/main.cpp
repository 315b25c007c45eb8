/*
 * Finds the folders, opens the log and the window, and runs the game until it asks to leave.
 * Absent content or a window that does not open ends the program with a logged error.
 */
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "app/main_loop.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/speakers.h"
#include "platform/system_desktop.h"
#include "platform/window.h"

namespace {

platform::Host::Exit Play(platform::Window& window, const platform::Folders& folders) {
  platform::SystemClock clock;
  platform::SystemDesktop desktop(clock);
  platform::Speakers speakers;
  // Declared last, so the game is destroyed before the clock, desktop and speakers it refers to.
  // The random seed replaces the default of 1 and makes runs differ.
  Application game({.folders = folders, .device = platform::Device::Detect(), .seed = std::random_device()()}, clock,
                   desktop, &speakers);
  return RunInWindow(game, window, desktop);
}

}  // namespace

int main() {
  const platform::Folders folders = platform::Folders::FromEnvironment();
  platform::SetLogFile(folders.state + "/casebook.log");
  if (!platform::FolderExists(folders.content)) {
    platform::LogError("Casebook cannot find its content in " + folders.content);
    return EXIT_FAILURE;
  }
  std::string error;
  auto window = platform::Window::Open("Casebook", kDefaultScreenSize, folders.content + "/icon.png", &error);
  if (!window) {
    platform::LogError("Casebook cannot open its window: " + error);
    return EXIT_FAILURE;
  }
  if (Play(*window, folders) == platform::Host::Exit::kQuit) return EXIT_SUCCESS;
  // Play has returned, so the game is already gone; the window is closed before the program starts
  // again. Getting past RestartProgram counts as failure.
  window.reset();
  platform::LogError("Casebook cannot restart: " + platform::RestartProgram().error);
  return EXIT_FAILURE;
}
