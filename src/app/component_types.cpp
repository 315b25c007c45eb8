#include "app/component_types.h"

#include "engine/scene/types.h"
#include "ui/components.h"

void RegisterComponentTypes(engine::Types& types) { RegisterUiComponents(types); }
