/*
 * Registers the components of the sixth case with the engine's type table, each under its own
 * class name. Besides the rooms these are the two pops, the lamp and the beam that lights the
 * hidden pictures.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m6/m6_flashlight.h"
#include "missions/m6/m6_panels.h"
#include "missions/m6/m6_pops.h"

void RegisterMission6Components(engine::Types& types) {
  types.Add<M6StartAnimPanel>("M6StartAnimPanel");
  types.Add<M6MainPanel>("M6MainPanel");
  types.Add<M6CorridorPanel>("M6CorridorPanel");
  types.Add<M6BedRoomPanel>("M6BedRoomPanel");
  types.Add<M6CarPanel>("M6CarPanel");
  types.Add<M6CarTrunkPanel>("M6CarTrunkPanel");
  types.Add<M6RoadPanel>("M6RoadPanel");
  types.Add<M6KitchenPanel>("M6KitchenPanel");
  types.Add<M6FogPop>("M6FogPop");
  types.Add<M6PasswordPop>("M6PasswordPop");
  types.Add<M6Flashlight>("M6Flashlight");
  types.Add<M6LampBeam>("M6LampBeam");
}
