#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "drive/solve/album.h"
#include "drive/solve/moves.h"

namespace solve {

// One player for all cases. It reads the scene and knows the answers, but acts only as a finger can. When it can make
// no progress it throws std::runtime_error, naming the screen.
class Player {
 public:
  static constexpr int kNoLimit = std::numeric_limits<int>::max();

  Player(Driver& driver, Album& album);

  // Until that many cases are finished and their last scene is over (after the tenth: the credits), or the taps are
  // used up, or sooner once `until` can be tapped (a target's path, or its end: "Shed/Safe"). True unless the taps
  // ran out.
  bool Solve(int cases, int taps = kNoLimit, std::string_view until = {});
  // Replays a finished case in the case review, from its start.
  void Review(int caseNumber);

 private:
  bool PlayUntil(const std::function<bool()>& done, int taps);
  bool Settle();
  bool Move();
  bool MoveInOffice();
  bool MoveInCase();
  void NoteProgress();

  Screen screen_;
  Album& album_;
  CaseFileWork caseFile_;
  Closing closing_;
  Explorer explorer_;
  std::string progress_;
  int idleMoves_ = 0;
  int patience_;  // how many fruitless moves it makes before it closes a case
  int reviewing_ = 0;
};

// That many taps, drags, keys and trips to the background, at random and without waiting for anything.
void Fidget(Driver& driver, int actions);

int FinishedCases();
// Not play: marks the tutorial and that many cases as finished, to start a test at the next one. Only before the title
// has been left.
void SkipCases(Driver& driver, int cases);

}  // namespace solve
