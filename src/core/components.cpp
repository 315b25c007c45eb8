/*
 * Registers the LogToScreen component with the engine under its own name.
 */
#include "core/components.h"

#include "core/devconsole/log_to_screen.h"
#include "engine/scene/types.h"

void RegisterCoreComponents(engine::Types& types) { types.Add<LogToScreen>("LogToScreen"); }
