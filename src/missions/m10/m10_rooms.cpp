/*
 * Sets what the front of the judge's house does when it opens, and what two of the rooms add on
 * opening or closing. The front checks saved progress in a fixed order: start animation, then
 * finale, then the ordinary case music.
 */
#include "missions/m10/m10_rooms.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "investigation/window_chat.h"
#include "missions/m10/m10_end_panel.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"

void M10MainPanel::Describe(engine::Type<M10MainPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_StartAnimPanel", &M10MainPanel::m_StartAnimPanel);
  type.Handler("Btn_GoRoom", &M10MainPanel::Btn_GoRoom);
}

void M10MainPanel::Open() {
  // Returning here skips the base Open as well, so the room and its music wait for the animation
  // to be done.
  if (!script::Done("M10StartAnimPanel")) return ShowStartAnim(m_StartAnimPanel);
  M10PanelBase::Open();
  if (script::Done("Mission10CloseCaseOk")) return M10EndPanel::Begin();
  PlayMissBgm(static_cast<int>(MissionName::Mission10), SoundName::dierole_s);
}

void M10MainPanel::Btn_GoRoom() {
  const auto enter = [] { MissionManager::Instance().OpenPanelByName(rooms::kM10LivingRoomPanel); };
  // Until S10010 has been seen, the player gets S10023 and stays outside.
  if (!script::Seen("S10010")) return script::Say("S10023");
  if (!script::Seen("S10011")) return enter();
  script::Say(this, "S10011", enter);
}

void M10LanePanel::Open() {
  M10PanelBase::Open();
  GameFactory::ShowInterAd("M10暗格", kRoomAdPoint);
}

void M10OfficePanel::Close() {
  constexpr engine::Seconds kPause{0.5F};
  PanelBase::Close();
  // The chat check runs half a second after closing, not at closing, so a dialogue opened in
  // between still holds S10021 back.
  Invoke(kPause, GameFactory::Ahead([] {
           // The gathering for the closing also shuts this room, and must not be talked over.
           if (!Window_Chat::IsShowing()) script::SayOnce("S10021");
         }));
}
