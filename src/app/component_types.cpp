/*
 * Fills the engine's type table with the components of each subsystem, which has to happen before
 * the first scene is loaded from its template.
 */
#include "app/component_types.h"

#include "ads/components.h"
#include "core/components.h"
#include "engine/scene/types.h"
#include "game/components.h"
#include "investigation/components.h"
#include "local/device_dialog.h"
#include "local/house_ad_card.h"
#include "missions/components.h"
#include "sdk/components.h"
#include "services/components.h"
#include "ui/components.h"

void RegisterComponentTypes(engine::Types& types) {
  RegisterCoreComponents(types);
  RegisterSdkComponents(types);
  // These two are added one by one, without a Register function of their own. The string is the
  // name a template uses, so changing it breaks templates that hold it.
  types.Add<local::DeviceDialog>("DeviceDialog");
  types.Add<local::HouseAdCard>("HouseAdCard");
  RegisterGameComponents(types);
  RegisterAdsComponents(types);
  RegisterUiComponents(types);
  RegisterInvestigationComponents(types);
  RegisterMissionsComponents(types);
  RegisterServicesComponents(types);
}
