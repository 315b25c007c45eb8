/*
 * Adds the ninth mission's four panels to the caller's type table, under strings that repeat their
 * class names.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m9/m9_panels.h"

void RegisterMission9Components(engine::Types& types) {
  types.Add<M9MainPanel>("M9MainPanel");
  types.Add<M9OfficePanel>("M9OfficePanel");
  types.Add<M9IceCellarOutPanel>("M9IceCellarOutPanel");
  types.Add<M9IceCellarPanel>("M9IceCellarPanel");
}
