#include "ads/components.h"

#include "ads/ad_manager.h"
#include "ads/native_call_back.h"
#include "engine/scene/types.h"

void RegisterAdsComponents(engine::Types& types) {
  types.Add<AdManager>("AdManager");
  types.Add<NativeCallBack>("NativeCallBack");
}
