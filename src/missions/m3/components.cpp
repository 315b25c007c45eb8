/*
 * Adds mission 3's panels and animation components to the type registry under their class names;
 * M3Room, the base that four of the rooms share, is not registered itself.
 */
#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/m3/m3_end_anim.h"
#include "missions/m3/m3_main_panel.h"
#include "missions/m3/m3_rooms.h"

void RegisterMission3Components(engine::Types& types) {
  types.Add<M3MainPanel>("M3MainPanel");
  types.Add<M3NarrativePanel>("M3NarrativePanel");
  types.Add<M3StartAnim>("M3StartAnim");
  types.Add<M3Corridor>("M3Corridor");
  types.Add<M3SuperWard>("M3SuperWard");
  types.Add<M3_A_Ward>("M3_A_Ward");
  types.Add<M3Infirmary>("M3Infirmary");
  types.Add<M3Roof>("M3Roof");
  types.Add<M3EndAnimPanel>("M3EndAnimPanel");
  types.Add<M3EndAnim>("M3EndAnim");
}
