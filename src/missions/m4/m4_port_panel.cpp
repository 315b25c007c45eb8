/*
 * Runs the shooting game that ends the case. StartGame says two paragraphs, showing m_MurdererObj
 * between them, and GoGame then starts the aiming until a touch fires. After a miss the player can
 * go back to GoGame, without the paragraphs, or on to Win, which a hit also reaches and which
 * finishes the chapter before returning to the hub.
 */
#include "missions/m4/m4_port_panel.h"

#include "engine/scene/types.h"
#include "missions/mission_exit.h"
#include "missions/script.h"
#include "ui/window_manager.h"

void M4PortPanel::Describe(engine::Type<M4PortPanel>& type) {
  type.Base<OneChatRoomPanel>();
  DescribeCrosshair(type);
  type.Handler("Btn_GameTouch", &M4PortPanel::Btn_GameTouch);
}

void M4PortPanel::StartGame() {
  // The case can be closed once more from the heads-up window, with a bar in mid-sweep.
  if (startgame) {
    StopAiming();
    ShowBars(false);
    ResetBars();
  }
  script::Say(this, "S6154", [this] {
    m_MurdererObj->SetActive(true);
    script::Say(this, "S61541", [this] {
      RememberBars();
      GoGame();
    });
  });
}

void M4PortPanel::GoGame() { StartAiming(*this); }

void M4PortPanel::Btn_GameTouch() {
  if (PullTrigger()) Fire([this] { JudgeShot(); });
}

void M4PortPanel::JudgeShot() {
  // Both collider flags must be set at this moment; one bar on the target is still a miss.
  if (m_Collider->IsShotOk()) return Win();
  StopAiming();
  script::Say(this, "S6175", [this] { OfferRetry([this] { GoGame(); }, [this] { Win(); }); });
}

void M4PortPanel::Win() {
  StopAiming();
  ShowBars(false);
  WindowManager::Instance()->CloseAllWindow();
  m_MurdererObj->SetActive(false);
  script::Say(this, "S6155", [] {
    mission_exit::FinishChapter();
    mission_exit::ReturnToHub();
  });
}
