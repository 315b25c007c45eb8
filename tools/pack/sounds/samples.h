#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 44'100;

// Sound in memory: interleaved, full scale at 1.
struct Samples {
  int channels = 1;
  std::vector<float> values;

  static Samples FromFloatBytes(std::string_view bytes, int channels);
  std::string ToFloatBytes() const;
  std::string To16BitBytes() const;

  std::size_t Frames() const { return values.size() / channels; }
  float Peak() const;
  // In LUFS (ITU-R BS.1770), as heard from two speakers: over the whole sound, and over its loudest 400 ms.
  double Loudness() const;
  double MomentaryLoudness() const;

  void Mix(const Samples& other);
  void Amplify(double gain);
  // Cuts to `frames` and lays what rang on beyond them over the start, as it would sound the second time round.
  void FoldIntoLoop(std::size_t frames);
  // Drops the inaudible end and fades the last moment, so that the sound stops without a click.
  void TrimTail();
};

}  // namespace pack
