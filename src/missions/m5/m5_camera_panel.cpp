/*
 * Shows one camera picture at a time, wrapping at both ends. Opening and both buttons go through
 * TurnBy, which keeps picture, progress bar and label in step.
 */
#include "missions/m5/m5_camera_panel.h"

#include <string>

#include "engine/scene/types.h"

void M5CameraPanel::Describe(engine::Type<M5CameraPanel>& type) {
  type.Base<M5PanelBase>();
  type.Field("mPeoples", &M5CameraPanel::mPeoples);
  type.Field("m_VideoNameText", &M5CameraPanel::m_VideoNameText);
  type.Field("m_ProgressBar", &M5CameraPanel::m_ProgressBar);
  type.Field("m_index", &M5CameraPanel::m_index);
  type.Handler("Btn_Next", &M5CameraPanel::Btn_Next);
  type.Handler("Btn_Prev", &M5CameraPanel::Btn_Prev);
}

void M5CameraPanel::Open() {
  M5PanelBase::Open();
  TurnBy(0);
}

void M5CameraPanel::Btn_Next() { TurnBy(1); }

void M5CameraPanel::Btn_Prev() { TurnBy(-1); }

void M5CameraPanel::TurnBy(int records) {
  const int count = static_cast<int>(mPeoples.size());
  if (count == 0) return;
  // In C++ the remainder of a negative number is negative, so count is added back. With four
  // pictures, going back from 0 gives -1, then 3.
  m_index = ((m_index + records) % count + count) % count;
  for (int record = 0; record < count; ++record) mPeoples[record]->node()->SetActive(record == m_index);
  m_ProgressBar->SetValue(static_cast<float>(m_index + 1) / static_cast<float>(count));
  m_VideoNameText->SetText("[RECORD " + std::to_string(m_index + 1) + "]");
}
