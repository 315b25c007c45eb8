#include "missions/components.h"

void RegisterMission6Components(engine::Types& /*types*/) {}
