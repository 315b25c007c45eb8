#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m10/m10_end_panel.h"
#include "missions/m10/m10_puzzles.h"
#include "missions/m10/m10_rooms.h"

void RegisterMission10Components(engine::Types& types) {
  types.Add<M10MainPanel>("M10MainPanel");
  types.Add<M10SitRoomPanel>("M10SitRoomPanel");
  types.Add<M10BasementPanel>("M10BasementPanel");
  types.Add<M10LanePanel>("M10LanePanel");
  types.Add<M10OfficePanel>("M10OfficePanel");
  types.Add<M10BasementPassPanel>("M10BasementPassPanel");
  types.Add<M10LanePassPanel>("M10LanePassPanel");
  types.Add<M10OfficePassPanel>("M10OfficePassPanel");
  types.Add<M10OfficePass2Panel>("M10OfficePass2Panel");
  types.Add<M10EndPanel>("M10EndPanel");
}
