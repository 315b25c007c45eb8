/*
 * Registers the components of the cloud, permission and real-name services with the engine's type
 * registry. Each is added under a text name equal to its class name.
 */
#include "services/components.h"

#include "engine/scene/types.h"
#include "services/cloud/cos_test_scene.h"
#include "services/permissions/permission_window.h"
#include "services/realname/authentication_root.h"
#include "services/realname/play_time_rule.h"
#include "services/realname/real_name_windows.h"
#include "services/realname/tap_tap.h"

void RegisterServicesComponents(engine::Types& types) {
  // The compiler does not compare the text with the class, so renaming a class leaves its
  // registered name as it was.
  types.Add<CosTest>("CosTest");
  types.Add<Pop_PermissionsRequest>("Pop_PermissionsRequest");
  types.Add<Sol_PermissionCell>("Sol_PermissionCell");
  types.Add<UserPermissionRequest>("UserPermissionRequest");
  types.Add<AuthenticationRoot>("AuthenticationRoot");
  types.Add<AuthenticationToast>("AuthenticationToast");
  types.Add<Pop_Authentication>("Pop_Authentication");
  types.Add<Pop_AlreadyRegister>("Pop_AlreadyRegister");
  types.Add<Pop_AgeTip>("Pop_AgeTip");
  types.Add<Pop_NonageTip>("Pop_NonageTip");
  types.Add<NonageRequest>("NonageRequest");
  types.Add<TapTap>("TapTap");
}
