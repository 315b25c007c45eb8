/*
 * Keeps a list of enabled box triggers and compares each one's overlaps with those of its previous
 * turn to report enters and exits. Every trigger tells only its own handler, so a touching pair is
 * reported once from each side.
 */
#include "engine/animation/trigger.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

struct EnabledTriggers {
  std::vector<Ref<BoxTrigger>> all;
};

void Tell(BoxTrigger& trigger, void (TriggerHandler::*event)(BoxTrigger&), BoxTrigger& other) {
  if (auto* handler = trigger.Get<TriggerHandler>()) Shielded([&] { (handler->*event)(other); });
}

}  // namespace

void BoxTrigger::OnEnable() { Global<EnabledTriggers>().all.emplace_back(this); }

void BoxTrigger::OnDisable() {
  std::erase(Global<EnabledTriggers>().all, this);
  // Forgets contacts without an exit event, so enabling it again reports enters anew.
  touching_.clear();
}

void BoxTrigger::StepAll() {
  // A copy, because handlers may enable or disable triggers during the loop.
  const std::vector<Ref<BoxTrigger>> all = Global<EnabledTriggers>().all;
  for (BoxTrigger* trigger : all) {
    if (!trigger || !trigger->IsActiveAndEnabled()) continue;
    std::vector<Ref<BoxTrigger>> now;
    for (BoxTrigger* other : all) {
      if (!other || other == trigger || !other->IsActiveAndEnabled()) continue;
      if (trigger->node()->WorldRect().Overlaps(other->node()->WorldRect())) now.emplace_back(other);
    }
    // Stored before handlers run, so one that disables this trigger leaves the list cleared.
    const std::vector<Ref<BoxTrigger>> before = std::exchange(trigger->touching_, now);
    for (BoxTrigger* other : before) {
      if (other && std::count(now.begin(), now.end(), other) == 0)
        Tell(*trigger, &TriggerHandler::OnTriggerExit, *other);
    }
    for (BoxTrigger* other : now) {
      if (other && std::count(before.begin(), before.end(), other) == 0)
        Tell(*trigger, &TriggerHandler::OnTriggerEnter, *other);
    }
  }
}

}  // namespace engine
