/*
 * Renders short music scores and sound effect recipes to Ogg, decodes them again with sox and
 * measures length, loudness and peak. Render writes the recipe under a name whose ending tells
 * scores from effects, and Decode expects a render without an error. Broken recipes must give an
 * error with the file's name and the reason.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "pack/sounds/samples.h"
#include "pack/sounds/sound_recipe.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pack {
namespace {

using testing::HasSubstr;

constexpr char kHeader[] = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\n";

class Sounds : public testing::Test {
 protected:
  RenderedSound Render(const std::string& name, const std::string& recipe) {
    platform::ReplaceFile(folder_ / name, recipe);
    return RenderSound(folder_ / name);
  }

  Samples Decode(const RenderedSound& sound) {
    EXPECT_EQ(sound.error, "");
    platform::ReplaceFile(folder_ / "in.ogg", sound.ogg);
    platform::RunProgram({"sox", folder_ / "in.ogg", "-c", "2", "-t", "f32", folder_ / "out.raw"});
    return Samples::FromFloatBytes(platform::ReadFile(folder_ / "out.raw").value_or(""), 2);
  }

 private:
  platform::TemporaryFolder folder_;
};

TEST_F(Sounds, ALoopIsWholeBarsAndStartsWithItsOwnTail) {
  const std::string score = std::string(kHeader) + "%%loop\nK:C\n%%MIDI program 48\nz3 | z [CEG]2 |]\n";
  const RenderedSound sound = Render("music/loop.abc", score);
  EXPECT_EQ(sound.ogg, Render("music/loop.abc", score).ogg);
  Samples samples = Decode(sound);
  // Three beats at 120 a minute last 1.5 seconds, so two bars are exactly 3 seconds, with no
  // ringing left over at the end.
  EXPECT_EQ(samples.Frames(), 3U * kSampleRate);
  EXPECT_NEAR(samples.Loudness(), -21, 0.5);
  const float peak = samples.Peak();
  samples.values.resize(kSampleRate / 10);
  // The score opens with a bar of rest, so sound at the very start can only be the last chord's
  // tail, carried round to the beginning.
  EXPECT_GT(samples.Peak(), peak / 4);
}

TEST_F(Sounds, EffectsAreLevelledWithoutClipping) {
  // By the definition of the unit, a 1 kHz tone in both ears is as many LUFS as its peak is dBFS.
  const Samples tone = Decode(Render("tone.sox", "level -3 # quieter\nsynth 1 sine 997 gain -40 fade 0.1 1 0.1\n"));
  // The gain of -40 is made up for by the levelling, and the level line shifts the result instead
  // of naming it.
  EXPECT_NEAR(20 * std::log10(tone.Peak()), -20, 0.5);
  const Samples click = Decode(Render("click.sox", "synth 0.01 sine 500\nsynth 0.01 sine 500\nall pad 0.1 5\n"));
  EXPECT_LT(click.Peak(), 0.8F);
  // The recipe pads the click with 5 seconds of silence, which must not survive.
  EXPECT_LT(click.Frames(), kSampleRate / 2U);
}

TEST_F(Sounds, BadRecipesAreRefusedByName) {
  for (const auto& [name, recipe, reason] :
       {std::tuple<std::string, std::string, std::string>{"a.sox", "\nplay 1 sine 440", "line 2"},
        {"b.sox", "synth 1 sine 440 wobble", "sox failed"},
        {"c.sox", "level loud", "decibels"},
        {"d.sox", "# nothing", "silent"},
        {"e.abc", std::string(kHeader) + "K:C\nCEG | CE | CEG | CEG |]\n", "Bar"},
        {"f.abc", std::string(kHeader) + "%%loop\nK:C\nCEG |\nQ:1/4=60\nCEG |]\n", "one tempo"}}) {
    EXPECT_THAT(Render(name, recipe).error, testing::AllOf(HasSubstr(name), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace pack
