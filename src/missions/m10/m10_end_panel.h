#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "missions/m4/crosshair.h"
#include "missions/mission_panels.h"

// The finale, which follows the closing of the last case: rounds of talk, then one shot at either of two targets.
// Nothing of it is saved, so it starts over whenever the case is entered.
class M10EndPanel : public M10PanelBase, public Crosshair {
 public:
  using Buttons = std::vector<engine::Ref<engine::Button>>;

  static void Describe(engine::Type<M10EndPanel>& type);
  // Shows the open mission's finale over whatever room is there, with its music.
  static void Begin();

  void StartGame();
  void Btn_OnTouch(int index);
  void SelBtn(const std::string& id);
  // Offers a choice on every button, from number `offset` on.
  void ShowBtn(int offset);
  engine::Routine BtnMove(Buttons buttons);
  void GoGame();
  void Btn_GameTouch();
  // Brings the portrait in from the side for some lines, and takes it out for the rest.
  void ShowHead(const std::string& line);

  std::vector<M4HeadImageCollider*> Targets() const override { return {m_Collider, m_Collider2}; }
  void Awake() override { RememberBars(); }
  void Update() override { MoveBars(); }

  engine::Ref<M4HeadImageCollider> m_Collider2;
  engine::Ref<engine::Node> m_BigHead;
  Buttons m_Btns;
  std::vector<engine::Ref<engine::Text>> m_Texts;
  std::map<int, std::string> m_Dic;  // The choice on each button.

 private:
  void Offer(const std::vector<int>& choices);
  void StopButtons();
  void PutButtonsAway();
  void ShootAtOnce();
  void JudgeShot();
  void Fail();
  void Win(bool closeWindows);
};
