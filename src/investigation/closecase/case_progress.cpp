/*
 * Works out which guesses a closing needs and how far the verified ones have brought the case.
 * NeededGuesses supplies the list that MeasureProgress compares with the verified IDs.
 */
#include "investigation/closecase/case_progress.h"

#include <algorithm>

#include "core/log.h"
#include "game/game_data_manager.h"
#include "missions/mission_manager.h"

namespace inquiry {
namespace {

constexpr int kWhole = 100;
constexpr int kPercentPerSideGuess = 3;
constexpr int kAlwaysEnough = 8;

bool Has(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

bool IsTutorialClose() {
  return !GameDataManager::IsCloseCaseOK_1() && MissionManager::Instance().GetNowMissionName() == MissionName::Mission1;
}

std::vector<std::string> NeededGuesses(const std::vector<CloseCaseFlows>& flows) {
  std::vector<std::string> needed;
  for (const CloseCaseFlows& flow : flows) {
    // Several flows may ask for the same guess; counting it twice would lower the share of each
    // and make a full match impossible.
    if (!flow.AsksForCulprit() && !flow.AsksForTutorialGuess() && !Has(needed, flow.GuessID)) {
      needed.push_back(flow.GuessID);
    }
  }
  Log::i("------------>结案流程需要的猜想个数:" + std::to_string(needed.size()));
  return needed;
}

CaseProgress MeasureProgress(const std::vector<std::string>& needed, const std::vector<std::string>& verified) {
  const int count = static_cast<int>(needed.size());
  const int total = static_cast<int>(verified.size());
  const int hits = static_cast<int>(std::ranges::count_if(verified, [&](const auto& id) { return Has(needed, id); }));
  // With three needed guesses each is worth 33. Two of them and one other verified guess give 1 *
  // 3 + 33 * 2 = 69 percent. The full set returns 100 directly, since 3 * 33 would stop at 99.
  const int share = count > 0 ? kWhole / count : 0;
  Log::i("------------>每一个猜想占案件进度的百分比:" + std::to_string(share));

  // Eight verified guesses are enough whichever they are.
  if (total >= kAlwaysEnough || (count > 0 && hits == count)) return {kWhole, true};
  if (count == 0) return {};
  return {(total - hits) * kPercentPerSideGuess + share * hits, false};
}

}  // namespace inquiry
