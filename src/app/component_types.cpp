#include "app/component_types.h"

#include "engine/scene/types.h"

void RegisterComponentTypes([[maybe_unused]] engine::Types& types) {}
