#include "missions/components.h"

void RegisterMission10Components(engine::Types& /*types*/) {}
