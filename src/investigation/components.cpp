/*
 * Enters the investigation's component classes in the engine's type table, each under its class
 * name as a string, and then lets RegisterInquiryComponents add its own to the same table.
 */
#include "investigation/components.h"

#include "engine/scene/types.h"
#include "investigation/detective_room_panel.h"
#include "investigation/get_clue_effect.h"
#include "investigation/inquiry_components.h"
#include "investigation/window_already_buy_tip.h"
#include "investigation/window_case_back.h"
#include "investigation/window_chat.h"
#include "investigation/window_common.h"
#include "investigation/window_unlock_tip.h"

void RegisterInvestigationComponents(engine::Types& types) {
  types.Add<DetectiveRoomPanel>("DetectiveRoomPanel");
  types.Add<Window_Chat>("Window_Chat");
  types.Add<ChatRole>("ChatRole");
  types.Add<RoleFace>("RoleFace");
  // The string repeats the class's spelling letter for letter, so a rename has to change both
  // together.
  types.Add<ChacaterBase>("ChacaterBase");
  types.Add<Window_Common>("Window_Common");
  types.Add<Window_UnLockTip>("Window_UnLockTip");
  types.Add<GetClueEffect>("GetClueEffect");
  types.Add<Window_AlreadyBuyTip>("Window_AlreadyBuyTip");
  types.Add<Window_CaseBack>("Window_CaseBack");
  RegisterInquiryComponents(types);
}
