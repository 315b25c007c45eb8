/*
 * Runs the game through a driver that each Start creates and each Stop destroys, and finds targets
 * and texts by the end of their path. Game time and folders pass from one run to the next through
 * options. Errors gather under a lock until TakeErrors empties the list, and those left at the end
 * fail the test.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr double kLookEverySeconds = 0.1;

bool EndsWithNames(std::string_view path, std::string_view end) {
  // The match must begin at a whole name: Btn_Close fits Window_Store/Btn_Close but not
  // Big_Btn_Close.
  return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

}  // namespace

GameFixture::GameFixture()
    : options{.game = {platform::Folders::Under(root.Path()), {.model = "PC", .language = "en", .region = "US"}}},
      listener_([this](platform::LogLevel level, std::string_view message) {
        const std::lock_guard lock(errors_mutex_);
        if (level == platform::LogLevel::kError) errors_.emplace_back(message);
      }) {}

GameFixture::~GameFixture() {
  // Stopping comes first, so that errors logged while quitting count too.
  Stop();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The game logged an error: " << error;
}

void GameFixture::Start() {
  Stop();
  driver_.emplace(options);
}

void GameFixture::Stop() {
  // Without a driver the time is left alone, so a test can set options.now between Stop and Start.
  if (driver_) options.now = driver_->Clock().UnixSeconds();
  driver_.reset();
}

void GameFixture::Restart(double seconds_closed) {
  Stop();
  options.now += static_cast<std::int64_t>(seconds_closed);
  Start();
}

bool GameFixture::WaitUntil(const std::function<bool()>& condition, double limit_seconds) {
  // The condition is tested before any waiting, so even a limit of zero looks once.
  for (double waited = 0; !condition(); waited += kLookEverySeconds) {
    if (waited >= limit_seconds) return false;
    Wait(kLookEverySeconds);
  }
  return true;
}

bool GameFixture::CanTap(std::string_view path) { return Find(path).has_value(); }

void GameFixture::Tap(std::string_view path) {
  if (WaitUntil([&] { return CanTap(path); })) return Game().Tap(*Find(path));
  std::string message = "Cannot tap " + std::string(path) + ". The targets are:";
  for (const Driver::Target& target : Game().Targets()) message += "\n  " + target.path;
  throw std::runtime_error(message);
}

bool GameFixture::Shows(std::string_view text) {
  return std::ranges::any_of(Game().Texts(), [&](const auto& shown) { return shown.text.find(text) != text.npos; });
}

std::string GameFixture::TextAt(std::string_view path) {
  std::string text;
  for (const Driver::ShownText& shown : Game().Texts()) {
    if (EndsWithNames(shown.path, path)) text = shown.text;
  }
  return text;
}

std::vector<std::string> GameFixture::TakeErrors() {
  const std::lock_guard lock(errors_mutex_);
  return std::exchange(errors_, {});
}

std::optional<engine::Vec2> GameFixture::Find(std::string_view path) {
  std::optional<engine::Vec2> position;
  for (const Driver::Target& target : Game().Targets()) {
    // Later matches overwrite earlier ones, so the last target listed wins.
    if (EndsWithNames(target.path, path)) position = target.position;
  }
  return position;
}
