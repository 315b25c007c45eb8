/*
 * Ends the seventh mission and leads into the eighth. The end panel plays its opening chat if it
 * has one. Without one it ends the chat at once and offers the next mission while that is still
 * locked. The panel's button and the unlock window both finish in StartMission, and the end card
 * only closes the common window, goes back to the hub or opens links.
 */
#include "missions/m7/m7_ending.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/links.h"
#include "investigation/window_common.h"
#include "missions/mission_exit.h"
#include "ui/windows/window_unlock_tip.h"

namespace {

constexpr MissionName kNextMission = MissionName::Mission8;
constexpr int kNextIndex = static_cast<int>(kNextMission);

}  // namespace

void M7EndPanel::Describe(engine::Type<M7EndPanel>& type) {
  type.Base<M7PanelBase>();
  type.Handler("Btn_OpenNextMission", &M7EndPanel::Btn_OpenNextMission);
}

void M7EndPanel::Open() {
  MarkOpen();
  if (m_OpenChatID.empty()) {
    ChatEnd();
    // Returning here skips the CloseWindow call below, which would otherwise follow directly on
    // the opening of the offer.
    if (!GameDataManager::IsMissionUnLock(kNextMission)) return OfferNextMission();
  } else {
    OpenStartChatAfter(kChatDelay);
  }
  Window_Common::CloseWindow();
}

void M7EndPanel::Btn_OpenNextMission() {
  // A replayed case is tested first, so it goes back to the hub even when the next mission is
  // unlocked.
  if (GameDataManager::Instance().isCaseBackGame) return mission_exit::ReturnToHub();
  if (GameDataManager::IsMissionUnLock(kNextMission)) return StartMission(kNextIndex);
  OfferNextMission();
}

void M7EndPanel::OfferNextMission() {
  Window_M8UnlockTip::OpenWindow()->OnOpenAction = Guard([this] {
    StartMission(kNextIndex);
    Window_M8UnlockTip::DestroyWindow();
  });
}

void M7EndPanel::StartMission(int index) {
  // By the time the next case shows, this one has usually been destroyed.
  GameManager::Instance().StartMission(index, Guard([this] { Close(); }), false);
}

void M7End::Describe(engine::Type<M7End>& type) {
  type.Handler("Open", &M7End::Open);
  type.Handler("Btn_end", &M7End::Btn_end);
  type.Handler("Btn_Taptap", &M7End::Btn_Taptap);
  type.Handler("Btn_Weibo", &M7End::Btn_Weibo);
  type.Handler("Btn_Link", &M7End::Btn_Link);
}

void M7End::Open() { Window_Common::CloseWindow(); }

void M7End::Btn_end() { mission_exit::ReturnToHub(); }

void M7End::Btn_Taptap() { Links::Open("TapTapDeveloper"); }

void M7End::Btn_Weibo() { Links::Open("WeiboEnd"); }

void M7End::Btn_Link() { GameFactory::OpenLink(); }
