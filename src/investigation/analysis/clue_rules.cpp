/*
 * Holds the rules for ordering clues, splitting their text ids and pricing and timing an analysis.
 * Apart from SecondsLeft, which reads the clocks, the results follow from the arguments alone.
 */
#include "investigation/analysis/clue_rules.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/runtime.h"
#include "game/game_data_manager.h"
#include "sdk/game_tools.h"

namespace inquiry {
namespace {

// With this little left, finishing is free and a video ends the wait.
constexpr std::int64_t kFreeSeconds = 60;
constexpr std::int64_t kSecondsPerGold = 120;

// The order of these values is the display order, since InDisplayOrder sorts by them.
enum class Group { ToView, ToAsk, Running, New, NotStarted, Finished };

Group GroupOf(const Clue& clue) {
  if (clue.AnalyzeOrAsk == Clue::kAnalyze) {
    if (clue.StateAnalyze == 1) return clue.IsView ? Group::Finished : Group::ToView;
  } else {
    if (clue.StateAnalyze == 1 && clue.StateAsk == 0) return clue.IsView ? Group::ToAsk : Group::ToView;
    if (clue.StateAsk == 1) return Group::Finished;
  }
  if (clue.IsAnalyze) return Group::Running;
  return clue.isNew ? Group::New : Group::NotStarted;
}

}  // namespace

RecordList<Clue> InDisplayOrder(const RecordList<Clue>& found) {
  // Reversed first, then sorted stably, so the latest find stays on top within its group.
  RecordList<Clue> ordered(found.rbegin(), found.rend());
  std::ranges::stable_sort(ordered, {}, [](const CluePtr& clue) { return GroupOf(*clue); });
  return ordered;
}

ClueTexts TextIdsOf(const Clue& clue) {
  std::vector<std::string> ids = text::Split(clue.DescribeID, ';');
  // Either separator works: "a;b" and "a,b" both give description a and result b, while a lone "a"
  // leaves the result empty.
  if (ids.size() != 2) ids = text::Split(clue.DescribeID, ',');
  return {ids[0], ids.size() > 1 ? ids[1] : ""};
}

int QuickFinishPrice(std::int64_t seconds_left) {
  if (seconds_left <= kFreeSeconds) return 0;
  // Rounds up to whole gold beyond the free minute: 61 s and 180 s both cost 1, and 181 s costs 2.
  return static_cast<int>((seconds_left - kFreeSeconds + kSecondsPerGold - 1) / kSecondsPerGold);
}

std::int64_t FinishTimeAfterVideo(std::int64_t finish_time, std::int64_t seconds_left) {
  // With 300 s left, the finish time moves 150 s earlier.
  return seconds_left <= kFreeSeconds ? -1 : finish_time - seconds_left / 2;
}

float SecondsLeft(const Clue& clue) {
  // A float cannot tell Unix seconds apart, so the two times are subtracted first.
  const std::int64_t after_start_up = clue.ReasoningFinishTime - GameDataManager::Instance().ServerTime;
  return static_cast<float>(static_cast<double>(after_start_up) - engine::RealTime());
}

std::string CountdownText(float seconds) {
  // The hours are cut off after rounding up, so 59.2 s becomes 60 and reads "01:00".
  constexpr std::size_t kHours = 3;  // "hh:"
  return Quorvia::SDK::Tools::GetTime(std::ceil(seconds)).substr(kHours);
}

}  // namespace inquiry
