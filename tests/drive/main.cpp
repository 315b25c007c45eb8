/*
 * Runs a session from standard input: options first, then one command a line, with one line of
 * JSON for each answer. The driver is built after the options are complete, as its constructor
 * already runs a frame. The first failed command ends the session and decides the exit status;
 * unusable options have a status of their own.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/commands.h"
#include "platform/log.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kLongestSide = 8192;
constexpr std::int64_t kLatestNow = 253'402'300'799;  // the end of the year 9999
constexpr char kUsage[] =
    "usage: casebook-drive [--seed N] [--now UNIX_SECONDS] [--size WxH] [--record FILE] [--album FOLDER]\n"
    "Reads one command a line: wait S, away S, tap X Y, drag X1 Y1 X2 Y2, key NAME, type TEXT, targets, texts,\n"
    "shot FILE, solve N [TAPS], review N, fidget N, skip N.\n";

bool ReadOption(const std::string& name, const std::string& text, Driver::Options& options, std::ofstream& record,
                solve::Album& album) {
  std::istringstream value(text);
  // The test for the end makes sure that the whole text was used, so "12x" is refused.
  if (name == "--seed") return value >> options.game.seed && value.eof();
  if (name == "--now") return value >> options.now && value.eof() && options.now >= 0 && options.now <= kLatestNow;
  if (name == "--size") {
    int width = 0;
    int height = 0;
    // "800x600" is read as 800, the letter x and 600; "800x" and "800x600a" are refused.
    if (!(value >> width) || value.get() != 'x' || !(value >> height) || !value.eof()) return false;
    options.game.screen_size = {static_cast<float>(width), static_cast<float>(height)};
    return std::min(width, height) > 0 && std::max(width, height) <= kLongestSide;
  }
  if (name == "--album") {
    album = solve::Album(text);
    return true;
  }
  if (name != "--record") return false;
  // Opening empties a file that already exists.
  record.open(text);
  return record.is_open();
}

}  // namespace

int main(int argc, char** argv) {
  Driver::Options options{.game = {platform::Folders::FromEnvironment(), platform::Device::Detect()}};
  std::ofstream record;
  solve::Album album;
  for (int i = 1; i < argc; i += 2) {
    // The name without a value is caught first, so the null that ends argv is never turned into a
    // string.
    if (i + 1 == argc || !ReadOption(argv[i], argv[i + 1], options, record, album)) {
      std::cerr << "casebook-drive: cannot use " << argv[i] << "\n" << kUsage;
      return kUsageStatus;
    }
  }
  // Comes after the options because the offset depends on the date, for instance through summer
  // time.
  options.zone_offset = platform::SystemClock().ZoneOffset(options.now);
  platform::SetLogFile(options.game.folders.state + "/casebook.log");

  Driver driver(options);
  // Flushed at every line, since the hard exit at the end flushes no streams.
  if (record.is_open()) driver.recorder = [&record](const std::string& command) { record << command << std::endl; };
  bool ok = true;
  // After a failure ok is tested before the read, so the remaining input is left untouched.
  for (std::string line; ok && std::getline(std::cin, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == line.npos) continue;
    const Answer answer = RunCommand(driver, album, line);
    std::cout << answer.json << std::endl;
    ok = answer.ok;
  }
  // Stop dead, as a killed game would: nothing hears of it. Only the write that the last frame began is let finish,
  // or what is on the disk would depend on a race.
  if (driver.IsRunning()) driver.Game().GetHost().preferences.Flush();
  std::_Exit(ok ? EXIT_SUCCESS : EXIT_FAILURE);
}
