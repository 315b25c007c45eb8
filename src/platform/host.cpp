/*
 * Ties the services of one run together and keeps the newest host in a plain global pointer, so
 * nested hosts must be destroyed in the reverse order of their making.
 */
#include "platform/host.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace platform {
namespace {

Host* current_host = nullptr;

}  // namespace

// The preferences path reads the member, as the parameter has been moved from. previous_ comes
// last, so a member that throws earlier leaves current_host alone.
Host::Host(Folders folders, Device device, Clock& clock, Desktop& desktop, Audio* audio)
    : folders(std::move(folders)),
      device(std::move(device)),
      clock(clock),
      desktop(desktop),
      audio(audio ? *audio : null_audio),
      preferences(this->folders.config + "/preferences.json"),
      previous_(std::exchange(current_host, this)) {}

Host::~Host() {
  dispatcher.FinishJobs();  // they may still ask for the host
  current_host = previous_;
}

void Host::BeginFrame() {
  http.Poll();
  dispatcher.RunPosted();
}

void Host::EndFrame() { preferences.Save(); }

bool Host::Settle(double limit_seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
  // Polls before the first test, so even a limit of 0 moves the calls on once.
  for (http.Poll(); http.Busy() || dispatcher.Busy(); http.Poll()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

Host& CurrentHost() {
  if (!current_host) throw std::logic_error("There is no platform::Host: make one first");
  return *current_host;
}

bool HasHost() { return current_host != nullptr; }

}  // namespace platform
