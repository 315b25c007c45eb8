/*
 * Records finished chapters and takes the player from a mission to the hub, closing the mission on
 * one way out only.
 */
#include "missions/mission_exit.h"

#include "game/game_data_manager.h"
#include "missions/mission_manager.h"
#include "ui/game_loading.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"

namespace mission_exit {

// From a last mission of 2, this stores 3 and sets Mission3Finish; a second call would move on
// another chapter.
void FinishChapter() {
  const int finished = GameDataManager::LastMission() + 1;
  GameDataManager::SetLastMission(finished);
  GameDataManager::SaveSetting("Mission" + std::to_string(finished) + "Finish", "1");
}

void ReturnToHub() {
  GameLoading::Instance()->ShowLoading([] {
    DropClipping();
    InitPanel::Instance()->GoNext();
    MissionManager::Instance().CloseMissionNow();
  });
}

void VisitHub(const std::string& caption) { InitPanel::Instance()->ShowPanel(DropClipping, caption); }

void DropClipping() { UIRoot::Instance()->RemoveMissionMasks(); }

}  // namespace mission_exit
