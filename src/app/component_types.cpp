#include "app/component_types.h"

#include "engine/scene/types.h"
#include "investigation/components.h"
#include "missions/components.h"
#include "ui/components.h"

void RegisterComponentTypes(engine::Types& types) {
  RegisterUiComponents(types);
  RegisterInvestigationComponents(types);
  RegisterMissionsComponents(types);
}
