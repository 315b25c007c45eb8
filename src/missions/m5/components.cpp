/*
 * Registers the panels and the start animation of the fifth case with the engine's type table,
 * each under its own class name.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m5/m5_camera_panel.h"
#include "missions/m5/m5_panels.h"

void RegisterMission5Components(engine::Types& types) {
  types.Add<M5StartAnim>("M5StartAnim");
  types.Add<M5StartAnimPanel>("M5StartAnimPanel");
  types.Add<M5HospitalPanel>("M5HospitalPanel");
  types.Add<M5Role1DiePanel>("M5Role1DiePanel");
  types.Add<M5MainPanel>("M5MainPanel");
  types.Add<M5CameraPanel>("M5CameraPanel");
}
