/*
 * Turns a written recipe into a levelled Ogg file by driving command-line programs over files in a
 * scratch folder. A .sox recipe is followed line by line, each step changing samples_, while an
 * .abc score is only scanned for settings and then played as a whole by PlayScore. Both ways end
 * in Level and Encode, which need the finished sound. Failures are thrown as std::runtime_error
 * all the way up, and RenderSound turns them into the error text of its result.
 */
#include "pack/sounds/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "pack/sounds/midi_file.h"
#include "pack/sounds/samples.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pack {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kTailSeconds = 4;
constexpr double kMusicLufs = -21;
constexpr double kEffectLufs = -17;
// Leaves room for the encoder's overshoot and for an effect on top of the music.
constexpr double kPeakDecibels = -4;

using Words = std::vector<std::string>;

// For amplitudes, not powers: -20 dB is 0.1 and -4 dB is about 0.63.
double ToGain(double decibels) { return std::pow(10.0, decibels / 20); }

Words Split(const std::string& line) {
  std::istringstream stream(line);
  return {std::istream_iterator<std::string>(stream), {}};
}

Words Join(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string Read(const std::string& path) {
  std::string error;
  auto bytes = platform::ReadFile(path, &error);
  if (!bytes) throw std::runtime_error(error);
  return std::move(*bytes);
}

std::string Run(const Words& arguments) {
  platform::ProgramResult result = platform::RunProgram(arguments);
  if (!result) throw std::runtime_error(arguments.front() + " failed: " + result.output);
  return std::move(result.output);
}

class Rendering {
 public:
  // The path is made absolute because Level looks at the name of the parent folder, which a bare
  // file name would not have.
  explicit Rendering(const std::filesystem::path& recipe) : recipe_(std::filesystem::absolute(recipe)) {}

  std::string ToOgg() {
    const bool score = recipe_.extension() == ".abc";
    if (!score && recipe_.extension() != ".sox") throw std::runtime_error("a sound is an .abc or a .sox file");
    std::istringstream text(Read(recipe_));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      try {
        if (!score) {
          // Drops a comment from '#' on; without one, find gives npos and the whole line stays.
          FollowStep(Split(line.substr(0, line.find('#'))));
        } else if (line.starts_with("%%")) {
          // The result is ignored, so a '%%' line that is no setting of ours is left to abc2midi.
          FollowSetting(Split(line.substr(2)));
        }
      } catch (const std::runtime_error& error) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
      }
    }
    if (score) PlayScore();
    // A looped score already has its exact length from FoldIntoLoop, and trimming or fading it
    // would leave a gap at the seam.
    if (!(score && loops_)) samples_.TrimTail();
    Level();
    return Encode();
  }

 private:
  // Returns whether the line was a setting, so that FollowStep can go on to read it as a step.
  bool FollowSetting(const Words& words) {
    if (words == Words{"loop"}) return loops_ = true;
    if (words.empty() || words[0] != "level") return false;
    std::istringstream number(words.size() == 2 ? words[1] : "");
    // The number has to reach the end of the word: '-6' passes, but '-6dB' stops at the 'd' and is
    // refused. A missing or an extra word leaves the stream empty, which fails too.
    if (!(number >> level_) || !number.eof()) throw std::runtime_error("write the level in decibels, like 'level -6'");
    return true;
  }

  void FollowStep(const Words& words) {
    if (words.empty() || FollowSetting(words)) return;
    if (words[0] == "synth") {
      // 'synth' stays in the words, as it is itself the name of SoX's effect. Each such line adds
      // a layer from the start of the sound.
      samples_.Mix(Sox({"-n"}, words));
    } else if (words[0] == "all") {
      // SoX clips at full scale, and the level is set afterwards anyway.
      if (samples_.Peak() > 0) samples_.Amplify(0.25 / samples_.Peak());
      // The effects replace the mix made so far, so layers added on later lines do not go through
      // them.
      samples_ = Sox({"-t", "f32", Write("mix.raw", samples_.ToFloatBytes())}, {words.begin() + 1, words.end()});
    } else {
      throw std::runtime_error("a line starts with 'synth', 'all' or 'level'");
    }
  }

  Samples Sox(const Words& input, const Words& effects) const {
    const std::string output = scratch_ / "layer.raw";
    // SoX applies format options to the file named after them, so these are given once for the
    // input and once for the output.
    const Words format = {"-r", std::to_string(kSampleRate), "-c", "1"};
    // -R makes noise the same each time.
    Run(Join(Join(Join({"sox", "-R"}, format), input), Join(Join(format, {"-t", "f32", output}), effects)));
    return Samples::FromFloatBytes(Read(output), 1);
  }

  void PlayScore() {
    // abc2midi plays on through a bar of the wrong length, and only mentions it.
    std::istringstream remarks(Run({"abc2midi", recipe_, "-o", scratch_ / "score.mid"}));
    for (std::string line; std::getline(remarks, line);) {
      if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }
    const MidiFile midi(Read(scratch_ / "score.mid"));
    // MidiFile keeps only the last tempo that it read, so a change would make Seconds, and with it
    // the loop's length, wrong.
    if (loops_ && midi.ChangesTempo()) throw std::runtime_error("a loop keeps one tempo");
    if (!platform::FileExists(kSoundFont)) throw std::runtime_error(std::string(kSoundFont) + " is not installed");

    const std::string output = scratch_ / "score.raw";
    // The empty command file stands in for the user's own, which would change the sound.
    Run(Join(Split("fluidsynth -n -i -q -g 0.4 -C 0 -T raw -O float -o synth.dynamic-sample-loading=1 "
                   "-o synth.lock-memory=0 -o synth.reverb.room-size=0.62 -o synth.reverb.damp=0.4 "
                   "-o synth.reverb.level=0.7 -o synth.reverb.width=0.9"),
             {"-r", std::to_string(kSampleRate), "-f", Write("commands", ""), "-F", output, kSoundFont,
              Write("played.mid", midi.WithTail(kTailSeconds))}));
    samples_ = Samples::FromFloatBytes(Read(output), 2);
    // Four bars of 4/4 at 120 beats a minute last 8 seconds, so the loop is cut to 352800 frames
    // and the ringing after them is added to its start.
    if (loops_) samples_.FoldIntoLoop(std::lround(midi.Seconds() * kSampleRate));
  }

  void Level() {
    // This comes before the loudness, since silence has no finite level and a peak of 0 would be
    // divided by.
    if (samples_.Peak() < ToGain(-80)) throw std::runtime_error("the sound is silent");
    const bool music = recipe_.parent_path().filename() == "music";
    const double missing = music ? kMusicLufs - samples_.Loudness() : kEffectLufs - samples_.MomentaryLoudness();
    // The smaller gain wins. An effect at -30 LUFS lacks 13 dB, a gain of about 4.5, but with a
    // peak of 0.5 it gets only 0.63 / 0.5 = 1.26. The recipe's own level is applied after that, so
    // 'level -6' still halves a sound held back by its peak.
    samples_.Amplify(std::min(ToGain(missing), ToGain(kPeakDecibels) / samples_.Peak()) *
                     ToGain(std::min(level_, 0.0)));
  }

  std::string Encode() const {
    const std::string output = scratch_ / "sound.ogg";
    // A fixed serial number keeps the output the same from run to run.
    Run({"oggenc", "--quiet", "--quality", "3", "--serial", "1", "--raw", "--raw-rate", std::to_string(kSampleRate),
         "--raw-chan", std::to_string(samples_.channels), "-o", output, Write("sound.raw", samples_.To16BitBytes())});
    return Read(output);
  }

  std::string Write(std::string_view name, std::string_view bytes) const {
    const platform::Status status = platform::ReplaceFile(scratch_ / name, bytes, {.flush = false});
    if (!status) throw std::runtime_error(status.error);
    return scratch_ / name;
  }

  std::filesystem::path recipe_;
  platform::TemporaryFolder scratch_;
  Samples samples_;
  bool loops_ = false;
  // In decibels. Level treats anything above 0 as 0, so a recipe can only ask to be quieter.
  double level_ = 0;
};

}  // namespace

RenderedSound RenderSound(const std::filesystem::path& recipe) {
  try {
    return {.ogg = Rendering(recipe).ToOgg()};
  } catch (const std::runtime_error& error) {
    return {.error = recipe.string() + ": " + error.what()};
  }
}

}  // namespace pack
