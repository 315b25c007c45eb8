/*
 * Registers the SDK's two component types with the engine under fixed text names.
 */
#include "sdk/components.h"

#include "engine/scene/types.h"
#include "sdk/local_notification.h"
#include "sdk/qsdk.h"

void RegisterSdkComponents(engine::Types& types) {
  types.Add<LocalNotification>("LocalNotification");
  types.Add<QSDK>("QSDK");
}
