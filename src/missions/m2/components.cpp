#include "missions/components.h"

void RegisterMission2Components(engine::Types& /*types*/) {}
