/*
 * Exposes two button handlers by name and carries them out. Going back runs behind the loading
 * screen: the mission is closed and its masks removed, then InitPanel takes over with its own
 * passage through black. The other button only asks the ad manager for a rewarded ad.
 */
#include "ui/end_panel.h"

#include "ads/ad_manager.h"
#include "engine/scene/types.h"
#include "missions/mission_manager.h"
#include "ui/game_loading.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"

void EndPanel::Describe(engine::Type<EndPanel>& type) {
  type.Base<PanelBase>();
  type.Handler("Btn_BackClick", &EndPanel::Btn_BackClick);
  type.Handler("Btn_LockVideo", &EndPanel::Btn_LockVideo);
}

void EndPanel::Btn_BackClick() {
  // Only the `begin` action is given, so nothing further happens here once the loading screen has
  // faded out.
  GameLoading::Instance()->ShowLoading([] {
    // InitPanel closes the mission again once its black is up, so this call is not the last one on
    // this path.
    MissionManager::Instance().CloseMissionNow();
    UIRoot::Instance()->RemoveMissionMasks();
    InitPanel::Instance()->GoNext();
  });
}

void EndPanel::Btn_LockVideo() { AdManager::Instance().ShowRewardAd2(); }
