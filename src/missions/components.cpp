#include "missions/components.h"

#include "engine/scene/types.h"
#include "missions/mission_panels.h"
#include "missions/mission_roots.h"
#include "missions/operations.h"
#include "missions/puzzles/digit_locks.h"
#include "missions/puzzles/lock_chess_move_base.h"
#include "missions/puzzles/lock_rotate_sprite.h"
#include "missions/puzzles/swap_operation_pop.h"
#include "missions/start_anim.h"

void RegisterMissionsComponents(engine::Types& types) {
  types.Add<Mission1>("Mission1");
  types.Add<Mission2>("Mission2");
  types.Add<Mission3>("Mission3");
  types.Add<Mission4>("Mission4");
  types.Add<Mission5>("Mission5");
  types.Add<Mission6>("Mission6");
  types.Add<Mission7>("Mission7");
  types.Add<Mission8>("Mission8");
  types.Add<Mission9>("Mission9");
  types.Add<Mission10>("Mission10");

  types.Add<PanelBase>("PanelBase");
  types.Add<PanelOpenChatBase>("PanelOpenChatBase");
  types.Add<M2PanleBase>("M2PanleBase");
  types.Add<M3PanleBase>("M3PanleBase");
  types.Add<M4PanleBase>("M4PanleBase");
  types.Add<M5PanelBase>("M5PanelBase");
  types.Add<M6PanelBase>("M6PanelBase");
  types.Add<M7PanelBase>("M7PanelBase");
  types.Add<M8PanelBase>("M8PanelBase");
  types.Add<M9PanelBase>("M9PanelBase");
  types.Add<M10PanelBase>("M10PanelBase");
  types.Add<M6StartAnim>("M6StartAnim");

  types.Add<PopBase>("PopBase");
  types.Add<PopOpenChatBase>("PopOpenChatBase");
  types.Add<BagPopBase>("BagPopBase");
  types.Add<OperationBase>("OperationBase");
  types.Add<OperationItem>("OperationItem");
  types.Add<OperationAction>("OperationAction");
  types.Add<OperationChat>("OperationChat");
  types.Add<OperationGetClue>("OperationGetClue");
  types.Add<ComponentChargeChat>("ComponentChargeChat");

  types.Add<LockChessMoveBase>("LockChessMoveBase");
  types.Add<LockRotateSprite>("LockRotateSprite");
  types.Add<LockSliderText>("LockSliderText");
  types.Add<LockSliderTextGetClube>("LockSliderTextGetClube");
  types.Add<LockTextBase>("LockTextBase");
  types.Add<LockTextSprClick>("LockTextSprClick");
  types.Add<SwapOperationPop>("SwapOperationPop");
  types.Add<SwapItem>("SwapItem");

  RegisterMission1Components(types);
  RegisterMission2Components(types);
  RegisterMission3Components(types);
  RegisterMission4Components(types);
  RegisterMission5Components(types);
  RegisterMission6Components(types);
  RegisterMission7Components(types);
  RegisterMission8Components(types);
  RegisterMission9Components(types);
  RegisterMission10Components(types);
}
