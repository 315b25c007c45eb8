#pragma once

#include <map>
#include <set>
#include <string>

#include "drive/solve/screen.h"

class Crosshair;

// Each of these makes one move if its part of the game is on screen, and says whether it did.
namespace solve {

// Clues, theories and the way into the closing.
class CaseFileWork {
 public:
  // Something in the file can be done now.
  bool HasWork(bool readyToClose) const;
  bool Move(Screen& screen, bool readyToClose);
  // The game has moved on, so what was refused before is worth another try.
  void ForgetAttempts() { attempts_.clear(); }

 private:
  bool Tried(const std::string& what) const;
  std::string NextClue() const;
  std::string NextGuess() const;
  bool WorkOnClue(Screen& screen, const std::string& id);
  bool WorkOnMap(Screen& screen);
  bool PickReason(Screen& screen);

  std::map<std::string, int> attempts_;
  std::map<std::string, std::string> intended_;  // by right reason; a wrong one until a check has shown it up
};

// The confrontation, with a wrong answer now and then.
class Closing {
 public:
  bool Move(Screen& screen);

 private:
  std::string answer_;
  std::set<std::string> fumbled_;
};

// Taps whatever has been tapped least, which sooner or later visits every room.
class Explorer {
 public:
  bool Move(Screen& screen);
  void ForgetAttempts() { tried_.clear(); }

 private:
  std::map<std::string, double> wear_;
  std::set<std::string> tried_;
};

bool WorkLock(Screen& screen);
// The last case has two locks that are rooms rather than close-ups.
bool WorkLockPanel(Screen& screen);
// The cases' own games, which take more than a tap.
bool PlayMiniGame(Screen& screen);
// The ultraviolet lamp: finds the mark, then switches it off.
bool SweepLamp(Screen& screen);
// The two-bar shooting games, with a miss now and then.
bool Shoot(Screen& screen);
// Waits for the moving bar to reach that point, and taps.
void StopBarOn(Driver& driver, const Crosshair& game, engine::Vec2 target);
// Message boxes, videos, the store and the ticket windows.
bool PayOrDismiss(Screen& screen);

}  // namespace solve
