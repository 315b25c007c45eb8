#include "missions/m6/m6_pops.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "missions/mission_base.h"
#include "missions/mission_manager.h"
#include "missions/panel_base.h"
#include "missions/script.h"

namespace {

constexpr const char* kFogChat = "S7010";

}  // namespace

void M6FogPop::Describe(engine::Type<M6FogPop>& type) {
  type.Base<PopBase>();
  type.Field("m_ChatID", &M6FogPop::m_ChatID, engine::IdKind::Paragraph);
  type.Field("m_RoadGoBtn", &M6FogPop::m_RoadGoBtn);
}

void M6FogPop::Init(const std::vector<std::string>& paramters) {
  PopBase::Init(paramters);
  if (script::Seen(kFogChat)) m_RoadGoBtn->SetActive(true);
}

void M6FogPop::Open() {
  PopBase::Open();
  if (!m_ChatID.empty()) script::SayOnce(this, kFogChat, [this] { m_RoadGoBtn->SetActive(true); });
}

void M6FogPop::Close() {
  PopBase::Close();
  // Leaving the case closes its pop-ups too, and nobody should talk over the office.
  const MissionBase* mission = MissionManager::Instance().m_MissionNow;
  if (mission && mission->node()->ActiveSelf()) script::SayOnce(this, "S7028", [this] { GoOutside(); });
}

void M6FogPop::GoOutside() {
  constexpr engine::Seconds kUntilBlack{0.5F};
  const engine::Ref<PanelBase> yard = MissionBase::GetPanelByName(MissionManager::kMainPanel);
  MissionManager::Instance().OpenPanelByName(MissionManager::kMainPanel);
  // The stack does not open a room that is open already, and the yard has something new to say.
  Invoke(kUntilBlack, GameFactory::Ahead([this, yard] {
           if (yard) yard->Open();
           m_RoadGoBtn->SetActive(true);
         }));
}

void M6PasswordPop::Open() {
  PopBase::Open();
  script::SayOnce("S7024");
}
