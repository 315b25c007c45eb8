#pragma once

#include <string>

#include "engine/scene/object.h"

namespace inquiry {

// What follows a won closing: the last dialogues of the open case, and the way to its finale or back to the office.
// The chain outlives the windows that started it.
void PlayCaseEnding();
// After a closing that was lost or left.
void ResumeCaseMusic();
// Goes on even when the player is standing there already.
void GoToPanel(const std::string& name, engine::Action then);

}  // namespace inquiry
