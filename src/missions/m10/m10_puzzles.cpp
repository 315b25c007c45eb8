#include "missions/m10/m10_puzzles.h"

#include "engine/scene/types.h"
#include "engine/tween/tween.h"
#include "game/game_factory.h"
#include "missions/mission_manager.h"
#include "missions/script.h"

namespace {

constexpr const char* kPaintingMoved = "HuaMove";

}  // namespace

void M10LockPanel::Describe(engine::Type<M10LockPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_ActiveTrue", &M10LockPanel::m_ActiveTrue);
  type.Field("m_ActiveFalse", &M10LockPanel::m_ActiveFalse);
}

void M10LockPanel::Init() {
  M10PanelBase::Init();
  if (script::Done(m_OpenLockName)) ShowUnlocked();
}

void M10LockPanel::Unlock() {
  ShowUnlocked();
  script::MarkDone(m_OpenLockName);
  Btn_Close();
}

void M10LockPanel::ShowUnlocked() {
  SetAllActive(m_ActiveTrue, true);
  SetAllActive(m_ActiveFalse, false);
}

void M10BasementPassPanel::Describe(engine::Type<M10BasementPassPanel>& type) {
  type.Base<M10LockPanel>();
  type.Field("m_BookImages", &M10BasementPassPanel::m_BookImages);
  type.Handler("Btn_BookClick", &M10BasementPassPanel::Btn_BookClick);
}

void M10BasementPassPanel::Open() {
  M10PanelBase::Open();
  script::SayOnce("S10018");
}

void M10BasementPassPanel::Btn_BookClick(int index) {
  int& out = m_lock.at(index);
  out = out == 0 ? 1 : 0;
  GameFactory::ChangeImageSprite(ToString(MissionManager::Instance().GetNowMissionName()), m_BookImages.at(index),
                                 out == 1 ? "M10_书本拉开" : "M10_书本" + std::to_string(index + 1));
  if (m_lock != m_Key) return;
  Unlock();
  script::Say("S10019");
}

void M10LanePassPanel::Describe(engine::Type<M10LanePassPanel>& type) {
  type.Base<M10LockPanel>();
  type.Field("m_Text", &M10LanePassPanel::m_Text);
  type.Handler("Btn_NumClick", &M10LanePassPanel::Btn_NumClick);
}

void M10LanePassPanel::Btn_NumClick(int index) {
  if (script::Done(m_OpenLockName)) return;
  m_MyKey += std::to_string(index);
  const bool right = m_MyKey == m_Key;
  if (!right && m_MyKey.size() >= m_Key.size()) m_MyKey.clear();
  m_Text->SetText(m_MyKey);
  if (right) Unlock();
}

void M10OfficePassPanel::Describe(engine::Type<M10OfficePassPanel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_RectTranImage", &M10OfficePassPanel::m_RectTranImage);
  type.Handler("Btn_HuaMove", &M10OfficePassPanel::Btn_HuaMove);
}

void M10OfficePassPanel::Open() {
  M10PanelBase::Open();
  if (script::Done(kPaintingMoved)) m_RectTranImage->position.x = kAsideX;
}

void M10OfficePassPanel::Btn_HuaMove() {
  constexpr float kSlideTime = 0.3F;
  if (script::Done(kPaintingMoved)) return;
  engine::tween::MoveX(m_RectTranImage, kAsideX, kSlideTime);
  script::MarkDone(kPaintingMoved);
}

void M10OfficePass2Panel::Describe(engine::Type<M10OfficePass2Panel>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_Lrs", &M10OfficePass2Panel::m_Lrs);
}

void M10OfficePass2Panel::Open() {
  M10PanelBase::Open();
  m_Lrs->OnCompleteCall = Guard([this] {
    Btn_Close();
    script::Say("S10016");
  });
}
