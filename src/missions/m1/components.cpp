#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m1/m1_animation_event.h"
#include "missions/m1/m1_main_panel.h"
#include "missions/m1/m1_room_panels.h"

void RegisterMission1Components(engine::Types& types) {
  types.Add<M1MainPanel>("M1MainPanel");
  types.Add<M1RoomPanel>("M1RoomPanel");
  types.Add<M1Room1Panel>("M1Room1Panel");
  types.Add<M1SuspectDiePanel>("M1SuspectDiePanel");
  types.Add<M1_1127Panel>("M1_1127Panel");
  types.Add<M2Room2Panel>("M2Room2Panel");
  types.Add<M1AnimationEvent>("M1AnimationEvent");
}
