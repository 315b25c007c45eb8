/*
 * Splits the unlock windows into a shared base and a thin class for each case. The base carries
 * the widgets, the price and the buttons, while the template supplies the case and, through
 * NameOf, the window name.
 */
#pragma once

#include "core/mission_name.h"
#include "ui/window_manager.h"

// Sells one of the cases 4 to 10 for tickets. It does not close itself: OnOpenAction moves on.
class Window_UnlockTipBase : public WindowBase {
 public:
  static void Describe(engine::Type<Window_UnlockTipBase>& type);
  static int GetUnlockTicketNum(MissionName mission);
  // Relies on the window names being consecutive and in case order: case 6 gives the value of
  // Window_M4UnlockTip plus 2. It must be constexpr, as the template below uses the result as an
  // argument.
  static constexpr WindowName NameOf(MissionName mission) {
    return static_cast<WindowName>(static_cast<int>(WindowName::Window_M4UnlockTip) + MissionNumber(mission) - 4);
  }
  // For callers that have the case as a value.
  static Window_UnlockTipBase* OpenFor(MissionName mission);

  void Start() override;
  void Open() override;

  void Btn_Unlock();
  void Btn_Leave();

  engine::Ref<engine::Text> m_TicketText;
  engine::Ref<engine::Image> m_TitleImage;
  engine::Ref<engine::Image> m_TitleImage2;
  engine::Ref<engine::Text> m_BtnText;
  // Run by Btn_Unlock once the case is unlocked, whether paid for just now or earlier.
  engine::Action OnOpenAction;

 private:
  // Lets the base work out price, art and key even when the caller holds only a base pointer, as
  // after OpenFor.
  virtual MissionName Mission() const = 0;
};

template <MissionName kMission>
class MissionUnlockWindow
    : public Window<MissionUnlockWindow<kMission>, Window_UnlockTipBase::NameOf(kMission), Window_UnlockTipBase> {
 public:
  // The next opening builds it afresh.
  static void CloseWindow() { MissionUnlockWindow::DestroyWindow(); }

 private:
  MissionName Mission() const override { return kMission; }
};

using Window_M4UnlockTip = MissionUnlockWindow<MissionName::Mission4>;
using Window_M5UnlockTip = MissionUnlockWindow<MissionName::Mission5>;
using Window_M6UnlockTip = MissionUnlockWindow<MissionName::Mission6>;
using Window_M7UnlockTip = MissionUnlockWindow<MissionName::Mission7>;
using Window_M8UnlockTip = MissionUnlockWindow<MissionName::Mission8>;
using Window_M9UnlockTip = MissionUnlockWindow<MissionName::Mission9>;
using Window_M10UnlockTip = MissionUnlockWindow<MissionName::Mission10>;
