#include "missions/components.h"

void RegisterMission3Components(engine::Types& /*types*/) {}
