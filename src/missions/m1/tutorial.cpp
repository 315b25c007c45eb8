#include "missions/m1/tutorial.h"

#include "core/log.h"
#include "investigation/window_common.h"
#include "ui/guide.h"

namespace tutorial {

void Spotlight(engine::Node* element, const std::string& key, engine::Action then) {
  if (!element) return Log::e("The tutorial step " + key + " has no target in its template");
  Guide::Instance()->InitClick(element, kSpotRadius, key, std::move(then));
}

void SpotlightCaseFile() {
  Window_Common* headsUp = Window_Common::OpenWindow();
  // With the bar folded away the spot would be off the screen, and could never be tapped.
  headsUp->ShowTop();
  Spotlight(headsUp->node()->Find("BtnTrans/BtnReason"), "guide13");
}

}  // namespace tutorial
