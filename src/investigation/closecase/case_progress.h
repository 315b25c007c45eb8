#pragma once

#include <string>
#include <vector>

#include "game/records/close_case.h"

namespace inquiry {

struct CaseProgress {
  int percent = 0;
  bool closable = false;
};

// The first case is closed twice: once as a lesson, with guesses that are then taken away.
bool IsTutorialClose();
inline std::vector<std::string> TutorialGuesses() { return {"G1001", "G1002"}; }

// The guesses that the closing will ask for, each once, leaving out the tutorial's.
std::vector<std::string> NeededGuesses(const std::vector<CloseCaseFlows>& flows);
CaseProgress MeasureProgress(const std::vector<std::string>& needed, const std::vector<std::string>& verified);

}  // namespace inquiry
