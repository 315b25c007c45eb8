#include "app/component_types.h"

#include "core/components.h"
#include "engine/scene/types.h"
#include "investigation/components.h"
#include "local/device_dialog.h"
#include "missions/components.h"
#include "sdk/components.h"
#include "ui/components.h"

void RegisterComponentTypes(engine::Types& types) {
  RegisterCoreComponents(types);
  RegisterSdkComponents(types);
  types.Add<local::DeviceDialog>("DeviceDialog");
  RegisterUiComponents(types);
  RegisterInvestigationComponents(types);
  RegisterMissionsComponents(types);
}
