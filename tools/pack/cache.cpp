/*
 * Names cache files by a digest of their source, so that a changed source gets a new file, and
 * spreads independent jobs over threads.
 */
#include "cache.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/crypto.h"

namespace pack {
namespace {

std::filesystem::path UserCacheFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder) return folder;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache";
  return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path CacheFile(std::string_view kind, std::string_view source) {
  // Worked out on the first call and kept for the whole run.
  static const std::filesystem::path folder = UserCacheFolder() / "casebook-pack";
  return folder / kind / platform::ToHex(platform::Sha1(source));
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
  std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Workers draw from one shared counter, so a slow job holds up only its own thread. The
      // jthreads join as the vector is destroyed, so InParallel returns after the last job. An
      // exception that escapes `work` ends the program.
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace pack
