#include "missions/components.h"

void RegisterMission7Components(engine::Types& /*types*/) {}
