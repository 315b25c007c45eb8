#pragma once

#include "missions/mission_panels.h"

// The road map after the closing. It leads straight into the next case.
class M7EndPanel : public M7PanelBase {
 public:
  static void Describe(engine::Type<M7EndPanel>& type);

  void Open() override;
  void Btn_OpenNextMission();
  void StartMission(int index);

 private:
  void OfferNextMission();
};

// The end card, for a player who goes home instead.
class M7End : public engine::Component {
 public:
  static void Describe(engine::Type<M7End>& type);

  void Open();
  void Btn_end();
  void Btn_Taptap();
  void Btn_Weibo();
  void Btn_Link();
};
