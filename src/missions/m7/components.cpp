/*
 * Adds the seventh mission's panels, its end card and its note to the type table that the caller
 * passes in. The string given with a class repeats the class name exactly, so a renamed class has
 * two places to change here.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m7/m7_ending.h"
#include "missions/m7/m7_panels.h"

void RegisterMission7Components(engine::Types& types) {
  types.Add<M7MainPanel>("M7MainPanel");
  types.Add<M7StartAnimPanel>("M7StartAnimPanel");
  types.Add<M7PrayerRoomPanel>("M7PrayerRoomPanel");
  types.Add<M7AltarPanel>("M7AltarPanel");
  types.Add<M7CorpsePanel>("M7CorpsePanel");
  types.Add<M7BedRoomPanel>("M7BedRoomPanel");
  types.Add<M7BasementPanel>("M7BasementPanel");
  types.Add<M7TentLeftPanel>("M7TentLeftPanel");
  types.Add<M7TentRightPanel>("M7TentRightPanel");
  types.Add<M7SBagPanel>("M7SBagPanel");
  types.Add<M7CarPanel>("M7CarPanel");
  types.Add<M7GravePanel>("M7GravePanel");
  types.Add<M7MimaSay>("M7MimaSay");
  types.Add<M7EndPanel>("M7EndPanel");
  types.Add<M7End>("M7End");
}
