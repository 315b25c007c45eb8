#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pack {

// As much of a standard MIDI file as looping needs. Throws std::runtime_error when the file is malformed.
class MidiFile {
 public:
  explicit MidiFile(std::string bytes);

  bool ChangesTempo() const { return changes_tempo_; }
  // To the end of the bar in which the last note starts.
  double Seconds() const;
  // The file with a silent track that keeps the player going while the last notes ring out.
  std::string WithTail(double seconds) const;

 private:
  void ReadTrack(std::string_view track);
  std::size_t Ticks() const;
  double SecondsPerTick() const;

  std::string bytes_;
  std::size_t ticks_per_quarter_ = 0;
  std::size_t ticks_per_bar_ = 0;
  std::size_t microseconds_per_quarter_ = 0;
  std::size_t last_note_tick_ = 0;
  bool changes_tempo_ = false;
};

}  // namespace pack
