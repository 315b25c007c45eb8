#pragma once

#include "ui/window_manager.h"

// Asks leave to send reminders, for a one-time reward.
class Window_Notification : public Window<Window_Notification, WindowName::Window_Notification> {
 public:
  static void Describe(engine::Type<Window_Notification>& type);
  static void AddNotitficationAward(int addHP);

  void Open() override;

  void Btn_OpenNotification();

  int m_AddHP = 0;
  engine::Ref<engine::Node> m_AwordGo;
};

class Window_Pause : public Window<Window_Pause, WindowName::Window_Pause> {
 public:
  static void Describe(engine::Type<Window_Pause>& type);

  void Init(WindowName name) override;

  void Btn_AdClick();

  engine::Ref<engine::Image> m_MaskImage;
  engine::Ref<engine::Node> m_BgTrans;
};

class Window_Recommended : public Window<Window_Recommended, WindowName::Window_Recommended> {
 public:
  static void Describe(engine::Type<Window_Recommended>& type);
  // Opens the window on every call but the first of an install.
  static void Offer();

  void OnEnable() override;

  void Btn_Link();

  engine::Ref<engine::Image> Title;
  engine::Ref<engine::Image> DownBtn;
};

// Explains the advertising identifier before the system asks for it.
class Window_IDFA : public Window<Window_IDFA, WindowName::Window_IDFA> {
 public:
  static void Describe(engine::Type<Window_IDFA>& type);
  // Opens the window once per install, on iOS only; else gives null.
  static Window_IDFA* Offer();
  static bool WasOffered();

  void OnEnable() override;

  void Btn_IDFA();

  engine::Ref<engine::Image> m_Bg;
  engine::Ref<engine::Image> m_Btn;
};

class Window_TimeEnd : public Window<Window_TimeEnd, WindowName::Window_TimeEnd> {
 public:
  static void Describe(engine::Type<Window_TimeEnd>& type);

  void Btn_Close();
  void Btn_GoDown();
};
