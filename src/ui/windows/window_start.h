/*
 * Holds the title's widgets together with the flags that link its entrance, its wait for the
 * server time and its departure. Describe registers the public handlers by name, while the private
 * steps follow one another through direct calls, timers and tween callbacks.
 */
#pragma once

#include <vector>

#include "engine/ui/input_field.h"
#include "ui/window_manager.h"

// The title. Its start button lets the player in once there is a network and a trusted time.
class Window_Start : public Window<Window_Start, WindowName::Window_Start> {
 public:
  static void Describe(engine::Type<Window_Start>& type);
  // Deletes the progress of one case (1 to 10) or of all (0).
  static void Btn_ClearLvData(int index, bool isClearTip);

  void Awake() override;
  void Start() override;
  void Update() override;
  void Open() override;

  void Btn_Start();
  void Btn_SoundClick();
  void Btn_Shop();
  void Btn_MissionDataDelete();
  void Btn_Link();
  void Btn_MoreGame();
  void Btn_OpenDebug();

  // The developer panel.
  void Btn_DebugTest();
  void Btn_StartLvByID();
  void Btn_ClearData();
  // Same as the static overload with isClearTip set to true, so the tips go too and a single case
  // is locked again.
  void Btn_ClearLvData(int index);
  void Btn_ShowInterAd();
  void Btn_RewardAd();
  void Btn_GetIDFA();
  void Btn_ShowMaxAd();
  void Btn_Crash();

  engine::Ref<engine::Image> m_SoundImage;
  std::vector<engine::SpritePtr> m_SoundSprites;  // on, off
  engine::Ref<engine::Node> m_BgTrans;
  engine::Ref<engine::Node> m_StartImage;
  engine::Ref<engine::Image> m_NameImage;
  engine::Ref<engine::Node> m_CarImage;
  engine::Ref<engine::CanvasGroup> m_BtnGroup;
  // The black cover of the entrance, which later takes hits during a wait.
  engine::Ref<engine::Image> m_FloatingImage;
  engine::Ref<engine::Image> m_RedLightImg;
  engine::Ref<engine::Image> m_GreenLightImg;
  engine::Ref<engine::Image> m_GameNameImg;
  engine::Ref<engine::Image> m_GameNameImg2;
  engine::Ref<engine::Image> m_StartImg;
  engine::Ref<engine::Node> m_Loadicon;
  engine::Ref<engine::Text> m_DebugText;
  engine::Ref<engine::Image> m_ClearBtn;
  engine::Ref<engine::Node> m_DebugBtn;
  engine::Ref<engine::InputField> m_inputField;
  engine::Ref<engine::Text> m_VerText;

 private:
  void FlickerName();
  void DriveIn();
  void SceneReady();
  void SwitchTrafficLight();
  void ShowSoundState();
  void NetWorkCheck();
  void WaitForTime();
  void ConnectCheck();
  void StartGame();

  // Whether red lights at the next switch; green gets the opposite.
  bool TrafficLightShow = true;
  // Set by WaitForTime and cleared by StartGame; Update acts only while it is set.
  bool waiting_ = false;
  // Set by StartGame and not reset, which turns away a late DriveIn or retry.
  bool entering_ = false;
  // The load icon's spin, empty until the first wait.
  engine::Tween tweener;
  // Presses of Btn_OpenDebug since the panel was last shown.
  int touchCount1 = 0;
};
