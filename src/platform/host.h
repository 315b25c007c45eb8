#pragma once

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/dispatcher.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/null_audio.h"
#include "platform/preferences.h"

namespace platform {

// All of the outside world but the screen, for one run of the game. The newest one is CurrentHost().
class Host {
 public:
  enum class Exit { kNone, kQuit, kRestart };

  // Without `audio`, sounds go to `null_audio`.
  Host(Folders folders, Device device, Clock& clock, Desktop& desktop, Audio* audio = nullptr);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Before each frame: moves HTTP calls on and runs what was posted to the main thread.
  void BeginFrame();
  // After each frame: starts saving changed preferences.
  void EndFrame();
  // Waits in real time, up to the limit, until no call or worker is at work, and tells whether none is. Lets a virtual
  // clock treat loopback and disk as instant, which makes runs repeatable.
  bool Settle(double limit_seconds);

  const Folders folders;
  const Device device;
  Clock& clock;
  Desktop& desktop;
  NullAudio null_audio;
  Audio& audio;
  Preferences preferences;
  HttpClient http;
  Dispatcher dispatcher;
  // Set it to end the run after this frame.
  Exit exit = Exit::kNone;

 private:
  Host* previous_;
};

// Only while a Host lives.
Host& CurrentHost();
bool HasHost();

}  // namespace platform
