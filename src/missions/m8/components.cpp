#include "missions/components.h"

void RegisterMission8Components(engine::Types& /*types*/) {}
