#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "missions/scene_switches.h"
#include "ui/window_manager.h"

// The heads-up window: the bar that leads into the case file, and the hints, settings and gift buttons.
class Window_Common : public Window<Window_Common, WindowName::Window_Common> {
 public:
  static void Describe(engine::Type<Window_Common>& type);

  void Init(WindowName name) override;
  void Open() override;

  void ShowTipRedIcon();
  void HideTipRedIcon();
  void EndabledTouch(bool canTouch);
  // The bar fully open, at once.
  void ShowTop();
  void ShowGuide();
  bool IsGuideShowing() const;
  void ShowNextStep(int index);
  void OnNotify();

  void Btn_OpenRolePanel();
  void Btn_OpenReason();
  void Btn_OpenConclusion();
  void Btn_ShowButton();
  void Btn_CloseButton();
  void Btn_MoreClue();
  void Btn_Setting();
  void Btn_Gift();

  void Update() override;
  void OnDestroy() override;

  engine::Ref<engine::Node> m_ClickEffectTrans;
  engine::Ref<engine::Node> m_ZipperTrans;
  engine::Ref<engine::Node> m_ButtonTrans;
  engine::Ref<engine::Node> m_RedIcon;
  engine::Ref<engine::Node> m_TipRedIcon;
  engine::Ref<engine::Node> m_MoreTipShiny;
  NodeList m_LineTrans;  // The cord that opens the bar, and the one that closes it.
  ImageList m_BtnImage;
  engine::Ref<engine::Node> m_GiftBtnObj;
  engine::Ref<engine::Node> m_GuideObj;
  NodeList m_GuideObjs;
  engine::Ref<engine::Image> m_MaskImage;
  engine::Tween m_ShowBtnTweener;
  engine::Tween m_CloseBtnTweener;
  engine::Tween m_ClickTweener;

 private:
  struct Slide {
    float from, to;
  };

  engine::Tween BarSequence(engine::Node* line, Slide zipper);
  void MoveBar(const engine::Tween& sequence);
  void SetTipRedIcon(bool shown);
  void SetGuideShown(bool shown);
  void ShowStep(int index);
  void ShowClickEffect();
};
