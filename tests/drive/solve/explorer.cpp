#include "drive/solve/moves.h"
#include "engine/ui/button.h"
#include "missions/mission_base.h"
#include "missions/operations.h"
#include "missions/pop_base.h"
#include "missions/script.h"

namespace solve {
namespace {

// Doors are walked through again and again; a thing that has been dealt with is seldom worth another tap.
constexpr double kDoorWear = 1;
constexpr double kThingWear = 5;
// Pages are turned mostly one way, or the far ones would never be reached.
constexpr double kPageWear = 0.2;

double WearOf(const Target& target) {
  if (Calls(target, "Btn_Next")) return kPageWear;
  return target.node->Get<engine::Button>() ? kDoorWear : kThingWear;
}

}  // namespace

bool Explorer::Move(Screen& screen) {
  const bool inCloseUp = screen.Inside<PopBase>() != nullptr;
  const Target* best = nullptr;
  double leastWear = 0;
  for (const Target& target : screen.Targets()) {
    const engine::Node& node = *target.node;
    const bool inScene =
        inCloseUp ? node.GetInParent<PopBase>() != nullptr : node.GetInParent<MissionBase>() != nullptr;
    if (!inScene && !Calls(target, "Btn_ClosePop")) continue;
    const auto* operation = node.Get<OperationBase>();
    const bool promising = operation && !script::Done(operation->m_OperationName) && !tried_.contains(target.path);
    const bool leaves = Calls(target, "Btn_Close") || Calls(target, "Btn_ClosePop");
    constexpr std::size_t kShades = 100;
    const double whim = static_cast<double>(screen.Pick(kShades)) / kShades;
    const double wear = (promising ? -2 : wear_[target.path]) + whim + (leaves ? 0.5 : 0);
    if (!best || wear < leastWear) {
      best = &target;
      leastWear = wear;
    }
  }
  if (!best) return false;
  wear_[best->path] += WearOf(*best);
  tried_.insert(best->path);
  return screen.Tap(best);
}

}  // namespace solve
