// The whole game, played by the driver. Memory is the process's, so run each window benchmark and HeapThroughTheGame
// on its own:
//   xvfb-run build/release/casebook-bench --benchmark_filter=EmptyWindow

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>

#include "app/main_loop.h"
#include "drive/solve/player.h"
#include "platform/drawing/compositor.h"
#include "platform/files.h"
#include "platform/system_desktop.h"
#include "platform/window.h"

namespace {

constexpr int kCases = 10;
// Often enough to show every screen that the player stops on.
constexpr int kFramesPerPaint = 45;
// As long as a window holds a frame back for its pictures.
constexpr double kLongestHoldSeconds = 0.5;

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "VmRSS:" is the memory held now, "VmHWM:" the most so far.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// What the heap holds, leaving out what the allocator keeps free for later: whatever a case leaves behind.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// "MB_after_01" to "MB_after_10", which sort in the order of the cases.
std::string AfterCase(const std::string& prefix, int number) {
  return prefix + (number < kCases ? "0" : "") + std::to_string(number);
}

// Since the kernel started the process, so that loading the libraries counts too.
double SecondsSinceStart() {
  std::ifstream stat("/proc/self/stat");
  const std::string line(std::istreambuf_iterator<char>(stat), {});
  std::istringstream after_name(line.substr(line.rfind(')') + 2));
  constexpr int kFieldsBeforeStart = 19;  // from the state to the start time, which is the 22nd field
  std::string field;
  for (int i = 0; i < kFieldsBeforeStart; ++i) after_name >> field;
  double ticks = 0;
  after_name >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
         ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Of every thread, the renderer's among them.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct FreshGame {
  const platform::TemporaryFolder root;
  Driver driver{{.game = {platform::Folders::Under(root.Path()), {.language = "en"}}}};
  solve::Album album;

  void Solve(int cases) { solve::Player(driver, album).Solve(cases); }
};

// Lets the compositor decode pictures and rasterise texts, and leaves out what a graphics card would do.
struct NoSurface final : platform::Surface {
  std::unique_ptr<Texture> Upload(platform::Bitmap) override { return std::make_unique<Texture>(); }
  void DrawTriangles(const Texture*, std::span<const platform::Vertex>, const platform::Rect&, bool) override {}
};

void WholeGame(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) FreshGame().Solve(kCases);
}

// Each frame as the window would take it, holding back a new screen until its pictures are decoded. The game runs on
// the driver's clock, so a hold spans more of its frames than it would on the real one.
void EveryFrameOfTheGame(benchmark::State& state) {
  // The window's loop takes 20 steps a second once nothing has changed for half a second, and paints none of them.
  constexpr int kStillAfterFrames = Driver::kFramesPerSecond / 2;
  constexpr double kStillStepsPerSecond = 20;
  std::vector<double> updates, wholeFrames, holds, stills;
  for ([[maybe_unused]] auto round : state) {
    NoSurface surface;
    platform::Compositor compositor(surface);
    FreshGame game;
    std::optional<std::chrono::steady_clock::time_point> held_since;
    bool incomplete = false;
    int unchanged = 0;
    game.driver.on_frame = [&](double step) {
      Application& running = game.driver.Game();
      bool changed = false;
      updates.push_back(step + SecondsOf([&] { changed = running.Draw(); }));
      unchanged = changed ? 0 : unchanged + 1;
      if (unchanged > kStillAfterFrames) stills.push_back(updates.back());
      wholeFrames.push_back(updates.back() + SecondsOf([&] {
                              if (!changed && !held_since && !incomplete) return;
                              const auto now = std::chrono::steady_clock::now();
                              const platform::DrawList& list = running.GetDrawList();
                              const bool ready = compositor.Ready(list, kDefaultScreenSize);
                              if (!ready && !incomplete) {
                                if (!held_since) held_since = now;
                                if (now - *held_since < std::chrono::duration<double>(kLongestHoldSeconds)) return;
                              }
                              if (held_since) holds.push_back(std::chrono::duration<double>(now - *held_since).count());
                              compositor.Draw(list, kDefaultScreenSize, false);
                              held_since.reset();
                              incomplete = !ready;
                            }));
    };
    game.Solve(kCases);
  }
  std::ranges::sort(updates);
  state.counters["frames"] = static_cast<double>(updates.size());
  state.counters["update_p99_ms"] = updates[updates.size() * 99 / 100] * 1000;
  state.counters["longest_frame_ms"] = std::ranges::max(wholeFrames) * 1000;
  state.counters["frames_over_50_ms"] =
      static_cast<double>(std::ranges::count_if(wholeFrames, [](double s) { return s > 0.05; }));
  const double still_step = std::accumulate(stills.begin(), stills.end(), 0.0) / static_cast<double>(stills.size());
  state.counters["still_share"] = static_cast<double>(stills.size()) / static_cast<double>(updates.size());
  state.counters["still_cpu_percent"] = still_step * kStillStepsPerSecond * 100;
  std::ranges::sort(holds);
  state.counters["holds"] = static_cast<double>(holds.size());
  state.counters["hold_p99_ms"] = holds.empty() ? 0 : holds[holds.size() * 99 / 100] * 1000;
  state.counters["longest_hold_ms"] = holds.empty() ? 0 : holds.back() * 1000;
}

std::unique_ptr<platform::Window> OpenWindow(benchmark::State& state) {
  std::string error;
  auto window = platform::Window::Open("Casebook", kDefaultScreenSize, "", &error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

void EmptyWindow(benchmark::State& state) {
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto round : state) window->Paint({kDefaultScreenSize});
  state.counters["first_frame_s"] = SecondsSinceStart();
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

// Notes when the game's first frame reaches the screen.
class WatchedWindow final : public platform::Window {
 public:
  explicit WatchedWindow(platform::Window& window) : window_(window) {}

  bool Paint(const platform::DrawList& list) override {
    const bool shown = window_.Paint(list);
    if (shown && !list.requests.empty() && !first_frame) first_frame = SecondsSinceStart();
    painted += shown ? 1 : 0;
    return shown;
  }
  platform::WindowNews Wait(double seconds) override { return window_.Wait(seconds); }
  void KeepPace(double seconds_left) override { window_.KeepPace(seconds_left); }
  void SetTyping(bool typing) override { window_.SetTyping(typing); }

  std::optional<double> first_frame;
  int painted = 0;

 private:
  platform::Window& window_;
};

// The game's own loop on the real clock, from its start to the title, which never stands still.
void TitleInAWindow(benchmark::State& state) {
  constexpr double kSettleSeconds = 10;
  constexpr double kMeasuredSeconds = 10;
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto round : state) {
    const platform::TemporaryFolder root;
    platform::SystemClock clock;
    platform::SystemDesktop desktop(clock);
    Application game({.folders = platform::Folders::Under(root.Path()), .device = {.language = "en"}}, clock, desktop);
    WatchedWindow watched(*window);
    std::optional<std::pair<double, int>> measuring;  // CPU seconds and frames painted when it began
    RunInWindow(game, watched, desktop, [&] {
      const double now = clock.Seconds();
      if (!measuring && now >= kSettleSeconds) measuring = {CpuSeconds(), watched.painted};
      return now < kSettleSeconds + kMeasuredSeconds;
    });
    state.counters["first_frame_s"] = watched.first_frame.value_or(0);
    state.counters["cpu_percent"] = (CpuSeconds() - measuring->first) / kMeasuredSeconds * 100;
    state.counters["frames_per_s"] = (watched.painted - measuring->second) / kMeasuredSeconds;
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

void WholeGameInAWindow(benchmark::State& state) {
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto round : state) {
    FreshGame game;
    int frame = 0;
    bool held = false;
    game.driver.on_frame = [&](double) {
      if (++frame % kFramesPerPaint != 0 && !held) return;
      Application& running = game.driver.Game();
      if (running.Draw() || held) held = !window->Paint(running.GetDrawList());
    };
    for (int number = 1; number <= kCases; ++number) {
      game.Solve(number);
      state.counters[AfterCase("MB_after_", number)] = Megabytes("VmRSS:");
    }
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

// Painted as often as in a window, but without one: what the heap holds after each case, in place of the window's
// resident size, which rises and falls with the pictures on screen.
void HeapThroughTheGame(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    NoSurface surface;
    platform::Compositor compositor(surface);
    FreshGame game;
    int frame = 0;
    game.driver.on_frame = [&](double) {
      if (++frame % kFramesPerPaint != 0) return;
      Application& running = game.driver.Game();
      if (running.Draw()) compositor.Draw(running.GetDrawList(), kDefaultScreenSize);
    };
    for (int number = 1; number <= kCases; ++number) {
      game.Solve(number);
      state.counters[AfterCase("heap_MB_after_", number)] = HeapMegabytes();
    }
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

BENCHMARK(EmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleInAWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(EveryFrameOfTheGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeGameInAWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeapThroughTheGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
