/*
 * Declares the settings window, whose only state besides its widgets is the language code it last
 * drew.
 */
#pragma once

#include "ui/window_manager.h"

class Window_Setting : public Window<Window_Setting, WindowName::Window_Setting> {
 public:
  static void Describe(engine::Type<Window_Setting>& type);

  void Init(WindowName name) override;
  void Open() override;

  // Does nothing while the language is the one last drawn; otherwise it rewrites all five texts,
  // the sound state included, and refits the language background.
  void RefreshLanguage();

  void Btn_LanguageClick();
  void Btn_SoundClick();
  void Btn_Like();
  void Btn_MoreGame();
  void Btn_Store();
  void Btn_Home();
  void Btn_OpenNotification();
  // Has no effect, but must exist because Describe takes its address.
  void Btn_OpenDebug() {}

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_LanguageTitleText;
  engine::Ref<engine::Text> m_SoundTitleText;
  engine::Ref<engine::Text> m_LanguageText;
  engine::Ref<engine::Text> m_SoundText;
  engine::Ref<engine::Node> m_MaskTrans;
  engine::Ref<engine::Node> m_LanguageBgTrans;
  engine::Ref<engine::Node> m_MoreGameGo;
  engine::Ref<engine::Node> m_NotfGo;
  engine::Ref<engine::Node> m_NotAword;

 private:
  void RefreshSound();

  int m_NowLanguage = 0;  // what the texts were last drawn in
};
