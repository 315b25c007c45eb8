/*
 * Adds what some missions' rooms do beyond the shared panel bases when they open or close, such as
 * starting a paragraph, showing an advertisement or putting out a flashlight.
 */
#include "missions/mission_panels.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "missions/script.h"
#include "ui/ui_root.h"

void M3PanleBase::Open() {
  PanelBase::Open();
  OpenWith(m_OpenChatID);
}

void M4PanleBase::Open() {
  constexpr engine::Seconds kChatDelay{0.8F};
  constexpr std::string_view kTask = "opening";
  PanelBase::Open();
  if (script::Seen(m_OpenChatID)) return OpenWith(m_OpenChatID);
  // Reopening within 0.8 seconds replaces the waiting talk, so it does not start twice.
  Stop(kTask);
  Invoke(kTask, kChatDelay, GameFactory::Ahead([this] { OpenWith(m_OpenChatID); }));
}

void M5PanelBase::Open() {
  ChatRoomPanel::Open();
  if (m_OperationName == "M5GuardRoomPanel") GameFactory::ShowInterAd("M5进入监控室", kRoomAdPoint);
}

void M6PanelBase::Describe(engine::Type<M6PanelBase>& type) {
  type.Base<ChatRoomPanel>();
  type.Field("m_FlashlightObj", &M6PanelBase::m_FlashlightObj);
}

void M6PanelBase::Close() {
  PanelBase::Close();
  // Rooms without a flashlight leave the corner text alone.
  if (!m_FlashlightObj) return;
  m_FlashlightObj->SetActive(false);
  UIRoot::Instance()->HideRightBottomText();
}

void M7PanelBase::Open() {
  ChatRoomPanel::Open();
  if (!script::Seen("S8020")) GameFactory::M7ShowChat();
}
