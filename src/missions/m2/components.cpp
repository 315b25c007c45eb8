/*
 * Ties mission 2's panels and its door animation to names in the engine's type registry, where
 * each string repeats the class name exactly, odd spellings such as M2EarlDiePanle included.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m2/m2_aisle_panel.h"
#include "missions/m2/m2_main_panel.h"
#include "missions/m2/m2_rooms.h"

void RegisterMission2Components(engine::Types& types) {
  types.Add<M2MainPanel>("M2MainPanel");
  types.Add<M2NarrativePanel>("M2NarrativePanel");
  types.Add<M2LobbyPanel>("M2LobbyPanel");
  types.Add<M2AislePanel>("M2AislePanel");
  types.Add<M2OpenDoorAnim>("M2OpenDoorAnim");
  types.Add<M2StudyRoomPanel>("M2StudyRoomPanel");
  types.Add<M2EarlDiePanle>("M2EarlDiePanle");
  types.Add<M2BedRoomPanle>("M2BedRoomPanle");
  types.Add<M2CarPanel>("M2CarPanel");
  types.Add<M2DiningRoom>("M2DiningRoom");
}
