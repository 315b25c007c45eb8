#include "missions/components.h"

void RegisterMission4Components(engine::Types& /*types*/) {}
