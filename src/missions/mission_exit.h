#pragma once

#include <string>

// The ways out of a mission.
namespace mission_exit {

// Moves on to the next chapter and records this one as finished.
void FinishChapter();
// Ends the mission behind the loading screen.
void ReturnToHub();
// Fades straight to the hub, as in the middle of a case, with an optional caption on the black.
void VisitHub(const std::string& caption = {});
// Missions are clipped to the game area; the hub fills the screen.
void DropClipping();

}  // namespace mission_exit
