#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/text_id.h"
#include "engine/engine.h"
#include "game/records/clue.h"

class GetClueEffect;
class Guide;

// The root canvas: starts the UI once the bundles are loaded, fits it to the screen and owns the shared overlays.
class UIRoot : public engine::Component {
 public:
  static void Describe(engine::Type<UIRoot>& type);
  // Null before the first scene wakes.
  static UIRoot* Instance();

  // Both black layers leave the top window layer, with the dialogue, above them. Callbacks may be empty.
  void ShowBlack(bool rightNow, engine::Action finished = {});
  void HideBlack(bool rightNow, engine::Action finished = {});
  // The second fades together with the load text.
  void ShowBlackEx(float seconds, engine::Action finished = {});
  void HideBlackEx(float seconds, engine::Action finished = {});
  void ShowLoadText(const std::string& text, float seconds, engine::Action finished = {});
  void HideLoadText(float seconds, engine::Action finished = {});
  void ShowTransLoading();
  void CloseLoading(bool fade);

  void ShowFloatingText(const std::string& text);
  void ShowFloatingText(TextID id);
  void ShowTopText(const std::string& text);
  // "Tap to continue" when the id is empty.
  void ShowRightBottomText(const std::string& id = {});
  void HideRightBottomText();

  void ShowGetClueEffect(const std::vector<std::string>& clueIds);
  // Also names each clue at the top of the screen.
  void ShowGetClueEffect(const std::vector<CluePtr>& clues);
  void ShowGetReasonEffect(const std::string& id, engine::Vec2 position);
  void ShowGetGuessEffect(const std::string& id);

  void ShowPops();
  void HidePops();
  void Btn_ClosePop();

  void DoShake();
  void DoShakeLoop();
  void StopShake();

  void ShowWeakGuide(engine::Node* element);
  void ShowWeakGuide(engine::Vec2 position);
  void HideWeakGuide();

  void ShowPadBorad();
  // It stays on for a narrow screen.
  void SetUIRectMask2DEnabled(bool enabled);
  // On leaving a case: switches both clipping masks and the mask image off.
  void RemoveMissionMasks();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<engine::Node> m_RegionResolutionTran;
  engine::Ref<engine::Image> m_LoadingBg;
  engine::Ref<engine::Image> m_LoadingImageEx;
  engine::Ref<engine::Image> m_LoadingSign;
  engine::Ref<engine::Image> m_FloatingBg;
  engine::Ref<engine::Text> m_FloatingText;
  engine::Ref<engine::Image> m_TopMaskBg;
  engine::Ref<engine::Text> m_TopText;
  engine::Ref<engine::Text> m_RightBottomText;
  engine::Ref<engine::Node> m_MissionPanel;
  std::vector<engine::Ref<engine::Node>> m_WindowPanels;  // by Depth
  engine::Ref<engine::GraphicRaycaster> m_GraphicRaycast;
  engine::Ref<Guide> m_Guide;
  engine::Ref<engine::Node> m_GetClueEffect;
  engine::Ref<engine::Text> m_DebugText;
  engine::Ref<engine::Text> m_LoadText;
  engine::Ref<engine::Image> m_PopCloseMask;
  engine::Ref<engine::Node> m_PopPanel;
  engine::Ref<engine::Node> m_PopScaleTrans;
  engine::Ref<engine::RectClip> m_GameRectMask2D;
  engine::Ref<engine::RectClip> m_UIRectMask2D;
  engine::Ref<engine::Image> m_AllMaskImage;  // shown and hidden by its node
  engine::Ref<engine::Node> m_SonwCanvas;
  engine::Ref<engine::Node> m_WeakGuide;
  std::vector<engine::Ref<engine::Image>> m_padImags;
  bool m_TextIntro = false;  // a page of text comes before the logo

  // Of a 1136 x 640 picture that covers the screen.
  engine::Vec2 m_FullScreenScale{1, 1};
  engine::Vec2 m_FullScreenSize{1136, 640};
  float m_ScreenAspect = 1;
  bool m_IsShowAllImage = false;  // wider than 1.8 : 1
  bool isInit = false;
  bool IsPad = false;  // narrower than the design

 private:
  void Init();
  void FitScreen();
  void PrepareOverlays();
  // `layer` is the marker's place among its siblings.
  void PointAt(engine::Vec2 position, int layer);
  void OnSaveDataError(const std::string& fileName);
  engine::Tween FadeLoadTextIn(float seconds);
  GetClueEffect* CopyEffect();
  engine::Tween Shake();

  engine::Tween m_LoadingSignTweener;
  engine::Tween m_CloseLoadingTweener;
  engine::Tween m_PopScaleTweener;
  engine::Tween m_FloatingTweener;
  engine::Tween m_TextFadeTweener;
  engine::Tween shakeTweener;
  engine::Vec2 popStartScale_;
  engine::Vec2 floatingStart_;
  int weakGuideIndex_ = 0;  // Its place above the windows, for a marker on one of them.
};
