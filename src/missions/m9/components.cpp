#include "missions/components.h"

void RegisterMission9Components(engine::Types& /*types*/) {}
