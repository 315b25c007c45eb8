/*
 * Stretches 16-bit stereo by linear interpolation, either a whole buffer at once or Ogg Vorbis
 * decoded a block at a time. Fill walks a fractional position through a window of decoded frames,
 * and calls Decode when the window runs short, which drops what has been played and appends the
 * next block. The window, the position in it and the track's next frame to decode must change
 * together, because Seconds works out the place in the track from all three.
 */
#include "platform/pitched_music.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {
namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 4096;

// Blends, scales, rounds, then clamps, since a volume above 1 could leave the 16-bit range. From
// 100 to 200 with a share of 0.25 and a volume of 0.5 gives 62.5, rounded to 63.
std::int16_t Between(std::int16_t from, std::int16_t to, double share, float volume) {
  const double value = (from + (to - from) * share) * volume;
  return static_cast<std::int16_t>(std::clamp(std::lround(value), long{std::numeric_limits<std::int16_t>::min()},
                                              long{std::numeric_limits<std::int16_t>::max()}));
}

// One stereo frame at a fractional place; the last frame stands for everything after it.
void Interpolate(std::span<const std::int16_t> stereo, double place, float volume, std::int16_t* out) {
  const std::size_t frames = stereo.size() / kChannels;
  const auto frame = static_cast<std::size_t>(place);
  // Needs at least one frame, as frames - 1 would wrap around at zero. At the last frame, next is
  // that frame itself.
  const std::size_t next = std::min(frame + 1, frames - 1);
  const double share = place - static_cast<double>(frame);
  for (int channel = 0; channel < kChannels; ++channel) {
    out[channel] = Between(stereo[frame * kChannels + channel], stereo[next * kChannels + channel], share, volume);
  }
}

}  // namespace

std::vector<std::int16_t> ResampleFrames(std::span<const std::int16_t> stereo, double step) {
  const std::size_t frames = stereo.size() / kChannels;
  if (frames == 0 || step <= 0) return {};
  // Stops at or before the last source frame: 5 frames at a step of 2 give 4 / 2 + 1 = 3 frames,
  // taken from places 0, 2 and 4.
  const auto count = static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1;
  std::vector<std::int16_t> out(count * kChannels);
  for (std::size_t index = 0; index < count; ++index) {
    Interpolate(stereo, static_cast<double>(index) * step, 1.0F, &out[index * kChannels]);
  }
  return out;
}

std::unique_ptr<PitchedMusic> PitchedMusic::Open(std::string_view bytes, int output_rate, bool loop,
                                                 double start_seconds) {
  int error = 0;
  stb_vorbis* file = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &error, nullptr);
  // Until the constructor has taken the file over, it must be closed by hand.
  if (!file || output_rate <= 0) {
    if (file) stb_vorbis_close(file);
    return nullptr;
  }
  std::unique_ptr<PitchedMusic> music(new PitchedMusic(file, output_rate, loop));
  // A start outside the track, or a failed seek, leaves the music at its beginning with
  // next_frame_ still 0.
  const double start = std::floor(start_seconds * music->source_rate_);
  if (start > 0 && start < stb_vorbis_stream_length_in_samples(file) &&
      stb_vorbis_seek(file, static_cast<unsigned>(start))) {
    music->next_frame_ = static_cast<std::int64_t>(start);
  }
  return music;
}

PitchedMusic::PitchedMusic(stb_vorbis* file, int output_rate, bool loop)
    : file_(file),
      source_rate_(static_cast<int>(stb_vorbis_get_info(file).sample_rate)),
      output_rate_(output_rate),
      loop_(loop) {}

PitchedMusic::~PitchedMusic() { stb_vorbis_close(file_); }

void PitchedMusic::Fill(std::span<std::int16_t> stereo, float pitch, float volume) {
  // Source frames per output frame: a pitch of 1.5 on a 22050 Hz track at 44100 Hz output gives
  // 0.75.
  const double step = static_cast<double>(pitch) * source_rate_ / output_rate_;
  for (std::size_t index = 0; index + 1 < stereo.size(); index += kChannels) {
    // Blending needs the frame after position_ too. This is a loop because a large step can jump
    // past a whole block.
    while (step > 0 && !ended_ && position_ + 1 >= DecodedFrames()) {
      ended_ = !Decode();
    }
    // Silence leaves position_ alone, so a pitch raised above zero again goes on from the same
    // place.
    if (step <= 0 || ended_) {
      stereo[index] = stereo[index + 1] = 0;
      continue;
    }
    Interpolate(frames_, position_, volume, &stereo[index]);
    position_ += step;
  }
}

double PitchedMusic::Seconds() const {
  // The window ends just before next_frame_. With next_frame_ at 8192, 4096 frames held and
  // position_ at 96, the place is 8192 - 4000 = 4192. Just after a loop the window still holds the
  // track's tail, which makes this negative, hence the clamp below.
  const double frame = static_cast<double>(next_frame_) - (DecodedFrames() - position_);
  return std::max(frame, 0.0) / source_rate_;
}

bool PitchedMusic::Decode() {
  // Keep the frame being played, which the next one is blended with.
  const std::size_t done = std::min(static_cast<std::size_t>(position_), frames_.size() / kChannels);
  frames_.erase(frames_.begin(), frames_.begin() + static_cast<std::ptrdiff_t>(done * kChannels));
  position_ -= static_cast<double>(done);
  const std::size_t kept = frames_.size();
  frames_.resize(kept + kBlockFrames * kChannels);
  const auto read = [&] {
    return stb_vorbis_get_samples_short_interleaved(file_, kChannels, frames_.data() + kept, kBlockFrames * kChannels);
  };
  int decoded = read();
  // Rewinds once only, so a looping track without any frames ends instead of spinning. The frame
  // kept in front is blended with the track's first one, which joins the loop.
  if (decoded == 0 && loop_ && stb_vorbis_seek_start(file_)) {
    next_frame_ = 0;
    decoded = read();
  }
  next_frame_ += decoded;
  frames_.resize(kept + static_cast<std::size_t>(decoded) * kChannels);
  return decoded > 0;
}

}  // namespace platform
