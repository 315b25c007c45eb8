#pragma once

#include <cstdint>
#include <string>

#include "game/records/clue.h"

namespace inquiry {

// Results to view, people to ask, running, new, not started, finished; the latest find first in each group.
RecordList<Clue> InDisplayOrder(const RecordList<Clue>& found);

struct ClueTexts {
  std::string description;
  std::string result;  // Empty when the table gives only one id.
};
ClueTexts TextIdsOf(const Clue& clue);

// In gold.
int QuickFinishPrice(std::int64_t seconds_left);
// The finish time once a video has halved the wait; -1 when so little was left that it ends at once.
std::int64_t FinishTimeAfterVideo(std::int64_t finish_time, std::int64_t seconds_left);

// Below 0 once the analysis is due.
float SecondsLeft(const Clue& clue);
// "mm:ss", rounded up.
std::string CountdownText(float seconds);

}  // namespace inquiry
