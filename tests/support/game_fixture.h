#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "platform/log.h"

// The whole game with its packed content, headless, in temporary folders. A test fails when the game logs an error
// that it has not taken with TakeErrors.
class GameFixture : public testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Change `options` and put files in its folders first, if need be.
  void Start();
  // Quits in good order. The folders stay, and so does the time.
  void Stop();
  void Restart(double seconds_closed = 0);

  Driver& Game() { return driver_.value(); }
  void Wait(double seconds) { Game().Wait(seconds); }
  // False when the condition has not come true within that much game time.
  bool WaitUntil(const std::function<bool()>& condition, double limit_seconds = 30);

  // A target is named by its path or by the end of it: "Btn_Close", "Window_Store/Btn_Close".
  bool CanTap(std::string_view path);
  // Waits until a finger can reach it, then taps the frontmost of that name. Throws, listing the targets, if none
  // comes.
  void Tap(std::string_view path);
  // Whether some text on screen contains this.
  bool Shows(std::string_view text);
  // Of the frontmost text on screen whose path ends like this; empty when there is none.
  std::string TextAt(std::string_view path);

  // The error lines since the last call.
  std::vector<std::string> TakeErrors();

  const platform::TemporaryFolder root;
  Driver::Options options;

 private:
  std::optional<engine::Vec2> Find(std::string_view path);

  std::mutex errors_mutex_;
  std::vector<std::string> errors_;
  platform::LogListener listener_;
  std::optional<Driver> driver_;
};
