/*
 * Registers mission 4's panels and animation parts under their class names; Crosshair is left out
 * because it is a plain class that refers to some of these components, not a component itself.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m4/m4_panels.h"
#include "missions/m4/m4_port_panel.h"
#include "missions/m4/m4_stage.h"

void RegisterMission4Components(engine::Types& types) {
  types.Add<M4MainPanel>("M4MainPanel");
  types.Add<M4StartAnim>("M4StartAnim");
  types.Add<M4StagePanel>("M4StagePanel");
  types.Add<M4StagePerformerAnim>("M4StagePerformerAnim");
  types.Add<M4WatchShopPanel>("M4WatchShopPanel");
  types.Add<M4AlleyPanel>("M4AlleyPanel");
  types.Add<M4PortPanel>("M4PortPanel");
  types.Add<M4HeadImageCollider>("M4HeadImageCollider");
  types.Add<M4GunAnim>("M4GunAnim");
  types.Add<M4GameFiled>("M4GameFiled");
}
