#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "missions/mission_panels.h"
#include "ui/widgets/progress_bar.h"

// Pages round and round the camera's pictures. It reopens on the one last seen.
class M5CameraPanel : public M5PanelBase {
 public:
  static void Describe(engine::Type<M5CameraPanel>& type);

  void Open() override;
  void Btn_Next();
  void Btn_Prev();

  std::vector<engine::Ref<engine::Image>> mPeoples;
  engine::Ref<engine::Text> m_VideoNameText;
  engine::Ref<ProgressBar> m_ProgressBar;
  int m_index = 0;

 private:
  void TurnBy(int records);
};
