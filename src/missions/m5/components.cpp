#include "missions/components.h"

void RegisterMission5Components(engine::Types& /*types*/) {}
