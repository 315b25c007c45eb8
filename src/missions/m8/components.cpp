/*
 * Adds the eighth mission's panels to the type table that the caller passes in, under strings that
 * repeat their class names; the panels without code of their own are listed too.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m8/m8_panels.h"

void RegisterMission8Components(engine::Types& types) {
  types.Add<M8MainPanel>("M8MainPanel");
  types.Add<M8IceSurfacePanel>("M8IceSurfacePanel");
  types.Add<M8MotorbikePanel>("M8MotorbikePanel");
  types.Add<M8MotorbikeBoxPanel>("M8MotorbikeBoxPanel");
  types.Add<M8WatchtowerPanel>("M8WatchtowerPanel");
  types.Add<M8BigTreePanel>("M8BigTreePanel");
  types.Add<M8CavePanel>("M8CavePanel");
  types.Add<M8ForestPanel>("M8ForestPanel");
  types.Add<M8StartAnimPanel>("M8StartAnimPanel");
}
