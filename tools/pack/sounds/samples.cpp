/*
 * Holds the arithmetic on sound in memory: conversion to and from raw bytes, loudness, mixing,
 * looping and trimming. Both loudness figures come from BlockPowers, which filters each channel,
 * sums the power in steps of 100 ms and slides a window of four steps over them. The methods that
 * change a sound work in place on the interleaved values, so whatever alters the length has to
 * keep whole frames.
 */
#include "pack/sounds/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace pack {
namespace {

constexpr std::size_t kStepFrames = kSampleRate / 10;
constexpr std::size_t kStepsPerBlock = 4;

// A second-order filter that carries its state from one call to the next, so it needs the samples
// of one channel in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double s1 = 0, s2 = 0;

  double operator()(double in) {
    const double out = b0 * in + s1;
    s1 = b1 * in - a1 * out + s2;
    s2 = b2 * in - a2 * out;
    return out;
  }
};

// The two stages of K-weighting at 44.1 kHz: the head's lift of the treble, and the ear's deafness to deep bass.
constexpr Biquad kShelf{1.5308412300503478, -2.6509799951547297, 1.1690790799215871, -1.6636551132560204,
                        0.7125954280732254};
constexpr Biquad kHighPass{1, -2, 1, -1.9891696736297957, 0.9891990357870393};

// The mean weighted power of every 400 ms, in steps of 100 ms.
std::vector<double> BlockPowers(const Samples& samples) {
  // The extra step takes the frames left over after the last full one. A sound under 400 ms is
  // padded to one block, so there is always a block to average.
  std::vector<double> steps(std::max(samples.Frames() / kStepFrames + 1, kStepsPerBlock));
  for (int channel = 0; channel < samples.channels; ++channel) {
    // Fresh copies start each channel with empty filter state.
    Biquad shelf = kShelf;
    Biquad high_pass = kHighPass;
    for (std::size_t frame = 0; frame < samples.Frames(); ++frame) {
      const double value = high_pass(shelf(samples.values[frame * samples.channels + channel]));
      // Mono counts twice, as both speakers play it, while each stereo channel counts once.
      steps[frame / kStepFrames] += value * value * 2 / samples.channels;
    }
  }
  std::vector<double> blocks;
  for (auto first = steps.begin(); steps.end() - first >= std::ptrdiff_t{kStepsPerBlock}; ++first) {
    // One second fills 10 steps and leaves an 11th empty, which makes 8 overlapping blocks.
    blocks.push_back(std::accumulate(first, first + kStepsPerBlock, 0.0) / (kStepsPerBlock * kStepFrames));
  }
  return blocks;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double ToLufs(double power) { return 10 * std::log10(power) - 0.691; }

}  // namespace

Samples Samples::FromFloatBytes(std::string_view bytes, int channels) {
  Samples samples{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!samples.values.empty()) std::memcpy(samples.values.data(), bytes.data(), samples.values.size() * sizeof(float));
  return samples;
}

std::string Samples::ToFloatBytes() const {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)};
}

std::string Samples::To16BitBytes() const {
  std::string bytes;
  bytes.reserve(values.size() * 2);
  for (const float value : values) {
    // Clamping comes first, as a mix may go beyond full scale. 0.5 becomes 16384, written low byte
    // first as 00 40.
    const long whole = std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
    bytes.push_back(static_cast<char>(whole));
    bytes.push_back(static_cast<char>(whole >> 8));
  }
  return bytes;
}

float Samples::Peak() const {
  float peak = 0;
  for (const float value : values) peak = std::max(peak, std::abs(value));
  return peak;
}

double Samples::Loudness() const {
  // Pauses, 10 dB under the mean, do not count.
  std::vector<double> blocks = BlockPowers(*this);
  // The gate is worked out once, before anything is erased. The loudest block is never below it,
  // so the second mean has something to divide by.
  std::erase_if(blocks, [gate = Mean(blocks) / 10](double power) { return power < gate; });
  return ToLufs(Mean(blocks));
}

double Samples::MomentaryLoudness() const { return ToLufs(std::ranges::max(BlockPowers(*this))); }

void Samples::Mix(const Samples& other) {
  values.resize(std::max(values.size(), other.values.size()));
  for (std::size_t i = 0; i < other.values.size(); ++i) values[i] += other.values[i];
}

void Samples::Amplify(double gain) {
  for (float& value : values) value *= static_cast<float>(gain);
}

void Samples::FoldIntoLoop(std::size_t frames) {
  const std::size_t size = frames * channels;
  // `size` is a whole number of frames, so the remainder keeps left on left and right on right. A
  // tail longer than the loop wraps round again.
  for (std::size_t i = size; i < values.size(); ++i) values[i % size] += values[i];
  values.resize(size);
}

void Samples::TrimTail() {
  constexpr float kAudible = 0.002f;  // of the peak: -54 dB
  constexpr std::size_t kFadeFrames = kSampleRate / 100;
  const float floor = Peak() * kAudible;
  std::size_t size = values.size();
  while (size > 0 && std::abs(values[size - 1]) <= floor) --size;
  // Rounds up to a whole frame: 5 values in stereo become 6.
  values.resize((size + channels - 1) / channels * channels);
  const std::size_t fade = std::min(kFadeFrames * channels, values.size());
  // Runs backwards from the last value, which is multiplied by 0.
  for (std::size_t i = 0; i < fade; ++i)
    values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace pack
