// The whole game, played by the driver. Memory is the process's, so run each window benchmark on its own:
//   xvfb-run build/release/casebook-bench --benchmark_filter=EmptyWindow

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "drive/solve/player.h"
#include "platform/drawing/compositor.h"
#include "platform/files.h"
#include "platform/window.h"

namespace {

constexpr int kCases = 10;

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

void EveryFrameOfTheGame(benchmark::State& state) {
  std::vector<double> updates, wholeFrames;
  for ([[maybe_unused]] auto round : state) {
    NoSurface surface;
    platform::Compositor compositor(surface);
    FreshGame game;
    game.driver.on_frame = [&](double step) {
      Application& running = game.driver.Game();
      bool changed = false;
      updates.push_back(step + SecondsOf([&] { changed = running.Draw(); }));
      wholeFrames.push_back(updates.back() + SecondsOf([&] {
                              if (changed) compositor.Draw(running.GetDrawList(), kDefaultScreenSize);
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
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

void WholeGameInAWindow(benchmark::State& state) {
  // Often enough to show every screen that the player stops on.
  constexpr int kFramesPerPaint = 45;
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto round : state) {
    FreshGame game;
    int frame = 0;
    game.driver.on_frame = [&](double) {
      if (++frame % kFramesPerPaint == 0 && game.driver.Game().Draw()) window->Paint(game.driver.Game().GetDrawList());
    };
    for (int number = 1; number <= kCases; ++number) {
      game.Solve(number);
      state.counters[(number < kCases ? "MB_after_0" : "MB_after_") + std::to_string(number)] = Megabytes("VmRSS:");
    }
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
}

BENCHMARK(EmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(EveryFrameOfTheGame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeGameInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
