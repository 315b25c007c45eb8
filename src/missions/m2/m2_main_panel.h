/*
 * Declares the mansion's front and the narrative shown before it; the panel refers to the
 * narrative, and starts its opening chat either directly or when the narrative has ended.
 */
#pragma once

#include "missions/room_panel.h"
#include "missions/start_anim.h"
#include "ui/widgets/play_frame_by_sprites.h"

// The butterfly that crosses the lawn.
class M2NarrativePanel : public NarrativePanel {
 public:
  static void Describe(engine::Type<M2NarrativePanel>& type);

  void StopButterfly();

  engine::Ref<PlayFrameBySprites> m_frameSpr;
};

// The front of the mansion.
class M2MainPanel : public RoomPanel {
 public:
  static void Describe(engine::Type<M2MainPanel>& type);

  void Open() override;
  void Complete() override;
  void InitOpenChat();

  engine::Ref<M2NarrativePanel> m_NarrativePanel;
};
