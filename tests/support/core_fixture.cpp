/*
 * Builds and steps a bare engine on a virtual clock. Restart makes the host before the engine, and
 * Stop takes them down in reverse, while the folders, clock and server belong to the fixture and
 * carry over. Step advances game time only; RunUntil also gives real time to network and workers.
 */
#include "support/core_fixture.h"

#include <algorithm>
#include <chrono>

#include "app/component_types.h"
#include "core/settings.h"
#include "core/text.h"

CoreFixture::CoreFixture()
    : listener_([this](platform::LogLevel level, std::string_view message) {
        const std::lock_guard lock(log_mutex_);
        log_.emplace_back(level, message);
      }) {
  Restart();
}

void CoreFixture::Stop() {
  engine_.reset();
  host_.reset();
}

void CoreFixture::Restart() {
  Stop();
  host_.emplace(folders, device, clock, desktop);
  // The start time is captured anew here, so each engine counts from zero although the fixture's
  // clock runs on.
  engine::Engine::Options options{.dataFolder = folders.content,
                                  .clock = [this, start = clock.Seconds()] { return clock.Seconds() - start; }};
  RegisterComponentTypes(options.types);
  engine_.emplace(std::move(options));
  Settings::SetLoopbackAddress([this] { return server.Address(); });
}

void CoreFixture::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.Advance(kFrame);
    host_->BeginFrame();
    engine_->Step(kFrame);
    host_->EndFrame();
  }
}

bool CoreFixture::RunUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    host_->Settle(0.05);
    Step();
  }
  return true;
}

int CoreFixture::Logged(std::string_view text, std::optional<platform::LogLevel> level) {
  const std::lock_guard lock(log_mutex_);
  return static_cast<int>(std::ranges::count_if(log_, [&](const auto& line) {
    // Without a given level, the line's own level is compared with itself, so every level matches.
    return line.first == level.value_or(line.first) && text::Contains(line.second, text);
  }));
}

std::string CoreFixture::ReadSave(const std::string& name) const {
  // The marker tells a missing save from an empty one.
  return platform::ReadFile(folders.saves + "/" + name).value_or("<missing>");
}

void CoreFixture::WriteSave(const std::string& name, std::string_view bytes) const {
  ASSERT_TRUE(platform::ReplaceFile(folders.saves + "/" + name, bytes, {.flush = false}));
}
