/*
 * Reads just enough of a MIDI file to tell where its music ends, and can make a longer copy of it.
 * The constructor walks the bytes once, chunk by chunk, through a view that the Take functions
 * shorten as they read, while ReadTrack gathers the tempo, the metre and the last note into
 * fields. The const methods divide by those fields, which is why the constructor refuses a file
 * that leaves the metre or the tempo at zero.
 */
#include "pack/sounds/midi_file.h"

#include <algorithm>
#include <stdexcept>

namespace pack {
namespace {

constexpr std::size_t kTrackCountOffset = 10;
constexpr std::size_t kFormatOffset = 8;
constexpr std::size_t kMeta = 0xFF;
constexpr std::size_t kTempo = 0x51;
constexpr std::size_t kTimeSignature = 0x58;
constexpr std::size_t kNoteOn = 0x9;
constexpr std::size_t kProgramChange = 0xC;
constexpr std::size_t kChannelPressure = 0xD;
constexpr std::size_t kSystem = 0xF;

std::string_view Take(std::string_view& bytes, std::size_t count) {
  if (count > bytes.size()) throw std::runtime_error("the MIDI file is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

std::size_t TakeNumber(std::string_view& bytes, std::size_t size) {
  std::size_t number = 0;
  for (const unsigned char byte : Take(bytes, size)) number = number << 8 | byte;
  return number;
}

std::size_t TakeVariableNumber(std::string_view& bytes) {
  for (std::size_t number = 0;;) {
    const std::size_t byte = TakeNumber(bytes, 1);
    number = number << 7 | (byte & 0x7F);
    if (byte < 0x80) return number;
  }
}

std::string_view TakeChunk(std::string_view& bytes) {
  Take(bytes, 4);
  // The inner call runs first and shortens the same view, so the outer one starts right after the
  // length.
  return Take(bytes, TakeNumber(bytes, 4));
}

}  // namespace

MidiFile::MidiFile(std::string bytes) : bytes_(std::move(bytes)) {
  std::string_view rest = bytes_;
  std::string_view header = TakeChunk(rest);
  Take(header, 4);
  ticks_per_quarter_ = TakeNumber(header, 2);
  while (!rest.empty()) ReadTrack(TakeChunk(rest));
  if (ticks_per_bar_ == 0 || microseconds_per_quarter_ == 0) throw std::runtime_error("give a metre and a tempo");
}

void MidiFile::ReadTrack(std::string_view track) {
  std::size_t tick = 0;
  std::size_t status = 0;
  while (!track.empty()) {
    tick += TakeVariableNumber(track);
    // Running status: an event that starts with a data byte, below 0x80, reuses the status of the
    // event before it.
    if (!track.empty() && (track.front() & 0x80)) status = TakeNumber(track, 1);
    const std::size_t kind = status >> 4;
    if (kind != kSystem) {
      const std::string_view data = Take(track, kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      // A note-on with velocity 0 means note-off, so it does not count.
      if (kind == kNoteOn && data[1] != 0) last_note_tick_ = std::max(last_note_tick_, tick);
      continue;
    }
    const std::size_t type = status == kMeta ? TakeNumber(track, 1) : 0;
    std::string_view data = Take(track, TakeVariableNumber(track));
    if (type == kTempo) {
      const std::size_t tempo = TakeNumber(data, 3);
      changes_tempo_ |= microseconds_per_quarter_ != 0 && tempo != microseconds_per_quarter_;
      microseconds_per_quarter_ = tempo;
    } else if (type == kTimeSignature) {
      const std::size_t beats = TakeNumber(data, 1);
      // The second byte is the power of two of the beat's unit. With 480 ticks per quarter, 6/8
      // gives 480 * 4 * 6 >> 3 = 1440.
      ticks_per_bar_ = ticks_per_quarter_ * 4 * beats >> (TakeNumber(data, 1) % 8);
    }
  }
}

// With bars of 1920 ticks, a last note at 1919 gives 1920, and one at 1920 opens a second bar and
// gives 3840.
std::size_t MidiFile::Ticks() const { return (last_note_tick_ / ticks_per_bar_ + 1) * ticks_per_bar_; }

double MidiFile::SecondsPerTick() const {
  return static_cast<double>(microseconds_per_quarter_) / 1e6 / static_cast<double>(ticks_per_quarter_);
}

double MidiFile::Seconds() const { return static_cast<double>(Ticks()) * SecondsPerTick(); }

std::string MidiFile::WithTail(double seconds) const {
  const std::size_t end = Ticks() + static_cast<std::size_t>(seconds / SecondsPerTick());
  std::string file = bytes_;
  file[kFormatOffset + 1] = 1;  // several tracks at once
  ++file[kTrackCountOffset + 1];
  file.append("MTrk\0\0\0\7", 8);
  // The track is one event: a delta time of four 7-bit groups, all but the last with the top bit
  // set, then three bytes, hence the length 7. An end of 7680 is written 80 80 BC 00.
  for (const int shift : {21, 14, 7, 0}) file.push_back(static_cast<char>((end >> shift & 0x7F) | (shift ? 0x80 : 0)));
  return file.append("\xFF\x2F\0", 3);  // end of track
}

}  // namespace pack
