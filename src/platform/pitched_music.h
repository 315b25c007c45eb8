#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace platform {

// Sound played faster or slower than it was made, pitch and all, as a tape at another speed. The mixer plays
// music and effects only at their own speed, so a changed pitch goes through here.

// Stereo 16-bit frames stretched by 1/step: a step of 2 gives half as many frames, an octave up.
std::vector<std::int16_t> ResampleFrames(std::span<const std::int16_t> stereo, double step);

// Ogg Vorbis music decoded bit by bit into stereo 16-bit frames at the output rate.
class PitchedMusic {
 public:
  // The bytes must outlive the music. Null when they are not Ogg Vorbis.
  static std::unique_ptr<PitchedMusic> Open(std::string_view bytes, int output_rate, bool loop, double start_seconds);
  PitchedMusic(const PitchedMusic&) = delete;
  PitchedMusic& operator=(const PitchedMusic&) = delete;
  ~PitchedMusic();

  // Silence once a track that does not loop has ended, and at a pitch of zero or less.
  void Fill(std::span<std::int16_t> stereo, float pitch, float volume);
  bool Ended() const { return ended_; }
  // Where in the track the next frame comes from.
  double Seconds() const;

 private:
  PitchedMusic(stb_vorbis* file, int output_rate, bool loop);
  // Decodes more after the frame being played; false at the end of the track.
  bool Decode();
  double DecodedFrames() const { return static_cast<double>(frames_.size()) / 2; }

  stb_vorbis* file_;
  int source_rate_;
  int output_rate_;
  bool loop_;
  std::atomic<bool> ended_ = false;   // read on the main thread
  std::vector<std::int16_t> frames_;  // decoded, from the frame being played on
  double position_ = 0;               // in frames into frames_
  std::int64_t next_frame_ = 0;       // where in the track the next decoding starts
};

}  // namespace platform
