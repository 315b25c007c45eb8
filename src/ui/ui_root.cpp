/*
 * Waits until the game's assets and languages are ready, then starts the UI managers, fits the
 * canvas to the screen and opens the first window. After that it runs the shared overlays: black
 * covers, loading sign, messages, clue effects, pop-up scaling, shaking and a pointing marker.
 * Most of these reuse one node for every call, so a method first stops the earlier tween or timer
 * and puts back the starting values. PrepareOverlays records those values, and so has to run
 * before the overlays are used.
 */
#include "ui/ui_root.h"

#include <fmt/format.h>

#include "core/delay_call_action.h"
#include "core/storage/file_manager.h"
#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/get_clue_effect.h"
#include "missions/mission_manager.h"
#include "platform/log.h"
#include "sdk/event_center.h"
#include "sdk/tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/guide.h"
#include "ui/screen_fit.h"
#include "ui/sdk_init.h"
#include "ui/sound_manager.h"
#include "ui/the_one.h"
#include "ui/widgets/spin.h"
#include "ui/window_manager.h"

using engine::Action;
using engine::Call;
using engine::Color;
using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kWideAspect = 1.8F;
constexpr float kBlackSeconds = 0.5F;
constexpr float kDimAlpha = 0.4F;
constexpr float kUndimSeconds = 2;
constexpr float kSpinSeconds = 2;
constexpr float kFloatSeconds = 3;
constexpr float kFloatHeight = 200;
constexpr float kFloatPadding = 50;
constexpr engine::Seconds kTopTextTime{3};
constexpr float kPulseSeconds = 0.8F;
constexpr float kPopSeconds = 0.3F;
constexpr float kClueIdGap = 0.15F;
constexpr float kNamedClueGap = 0.3F;
constexpr float kShakeSeconds = 0.5F;
constexpr Vec2 kShakeStrength{8, 0};
constexpr int kShakeVibrato = 50;
constexpr const char* kHideTopText = "HideTopText";
// White rather than clear black, so that fading in changes the alpha alone.
constexpr Color kClearWhite{1, 1, 1, 0};

// A node counts as lying within itself; a null node lies in nothing.
bool LiesWithin(const engine::Node* node, const engine::Node* area) {
  for (; node; node = node->Parent()) {
    if (node == area) return true;
  }
  return false;
}

}  // namespace

void UIRoot::Describe(engine::Type<UIRoot>& type) {
  type.Field("m_RegionResolutionTran", &UIRoot::m_RegionResolutionTran);
  type.Field("m_LoadingBg", &UIRoot::m_LoadingBg);
  type.Field("m_LoadingImageEx", &UIRoot::m_LoadingImageEx);
  type.Field("m_LoadingSign", &UIRoot::m_LoadingSign);
  type.Field("m_FloatingBg", &UIRoot::m_FloatingBg);
  type.Field("m_FloatingText", &UIRoot::m_FloatingText);
  type.Field("m_TopMaskBg", &UIRoot::m_TopMaskBg);
  type.Field("m_TopText", &UIRoot::m_TopText);
  type.Field("m_RightBottomText", &UIRoot::m_RightBottomText);
  type.Field("m_MissionPanel", &UIRoot::m_MissionPanel);
  type.Field("m_WindowPanels", &UIRoot::m_WindowPanels);
  type.Field("m_GraphicRaycast", &UIRoot::m_GraphicRaycast);
  type.Field("m_Guide", &UIRoot::m_Guide);
  type.Field("m_GetClueEffect", &UIRoot::m_GetClueEffect);
  type.Field("m_DebugText", &UIRoot::m_DebugText);
  type.Field("m_LoadText", &UIRoot::m_LoadText);
  type.Field("m_PopCloseMask", &UIRoot::m_PopCloseMask);
  type.Field("m_PopPanel", &UIRoot::m_PopPanel);
  type.Field("m_PopScaleTrans", &UIRoot::m_PopScaleTrans);
  type.Field("m_GameRectMask2D", &UIRoot::m_GameRectMask2D);
  type.Field("m_UIRectMask2D", &UIRoot::m_UIRectMask2D);
  type.Field("m_AllMaskImage", &UIRoot::m_AllMaskImage);
  type.Field("m_SonwCanvas", &UIRoot::m_SonwCanvas);
  type.Field("m_WeakGuide", &UIRoot::m_WeakGuide);
  type.Field("m_padImags", &UIRoot::m_padImags);
  type.Field("m_TextIntro", &UIRoot::m_TextIntro);
  type.Handler("Btn_ClosePop", &UIRoot::Btn_ClosePop);
}

UIRoot* UIRoot::Instance() { return TheOne<UIRoot>(); }

void UIRoot::Awake() { TheOne<UIRoot>() = this; }

void UIRoot::Start() {
  // Added here and not in Init, so that a save error is also heard while the bundles are still
  // loading.
  Q_SDK::EventCenter::AddEvent(this, FileManager::kEncryptErrorEvent,
                               [this](const std::any& file) { OnSaveDataError(Q_SDK::EventCenter::TextOf(file)); });
}

// Asks again each frame until everything is ready. isInit is set before Init runs, so Init is
// entered only once.
void UIRoot::Update() {
  if (isInit || !GameManager::Exists() || !GameManager::Instance().LoadAssetBundlOk) return;
  if (LanguageManager::Instance().IsPreloading()) return;
  isInit = true;
  Init();
}

void UIRoot::OnDestroy() { Q_SDK::EventCenter::RemoveEvent(this); }

// The order matters: the managers come before the first window, m_Canvas before SDKInit and
// FitScreen, which use it, and FitScreen before PrepareOverlays, which needs m_FullScreenSize.
void UIRoot::Init() {
  WindowManager::Instance()->Init();
  MissionManager::Instance().Init();
  SoundManager::Instance()->Init();
  LanguageManager::Instance().Init();
  m_Canvas = Get<engine::Canvas>();
  SDK_Init::SDKInit(m_Canvas);
  FitScreen();
  PrepareOverlays();
  WindowManager::Instance()->OpenWindow(m_TextIntro ? WindowName::CnTxtTransition : WindowName::LogoTransition);
  Q_SDK::EventCenter::AddEvent(this, Q_SDK::EventCenterName::PlayVideoName, [](const std::any& network) {
    GameAnalysis::PlayAdNameEvent(Q_SDK::EventCenter::TextOf(network));
  });
}

void UIRoot::FitScreen() {
  const Vec2 pixels = engine::ScreenSize();
  const ScreenFit fit = ScreenFit::For(pixels);
  platform::LogInfo(fmt::format("屏幕宽度:{}", pixels.x));
  platform::LogInfo(fmt::format("屏幕高度:{}", pixels.y));
  platform::LogInfo(fmt::format("屏幕宽高比:{}", fit.aspect));
  fit.Apply(*m_Canvas);
  m_ScreenAspect = fit.aspect;
  m_FullScreenScale = fit.scale;
  m_FullScreenSize = fit.size;
  IsPad = fit.narrow;
  // A 2400 x 1080 screen has an aspect of about 2.22, so the clip is off; at 1136 x 640 it is
  // 1.775 and the clip stays on.
  m_IsShowAllImage = fit.aspect > kWideAspect;
  m_UIRectMask2D->SetEnabled(!m_IsShowAllImage);
}

// Keeps the resting place of the marker, the floating plate and the pop-up, as later calls move or
// scale them. m_LoadingBg stays enabled from here on; the other methods steer it by its colour and
// hit alone.
void UIRoot::PrepareOverlays() {
  weakGuideIndex_ = m_WeakGuide->SiblingIndex();
  floatingStart_ = m_FloatingBg->node()->position;
  popStartScale_ = m_PopScaleTrans->scale;
  m_LoadingBg->node()->size = m_FullScreenSize;
  m_LoadingBg->color.a = 0;
  m_LoadingBg->SetEnabled(true);
}

void UIRoot::OnSaveDataError(const std::string& fileName) {
  GameAnalysis::SaveDataError(fileName);
  Q_SDK::Tools::ShowNativeAlert("Error", "我们发现您的存档由于某种原因发生了异常，为了您的进度安全请退出后重启游戏。",
                                "退出", "", [] { engine::Quit(); });
}

void UIRoot::ShowBlack(bool rightNow, Action finished) {
  // Ends a fade begun by CloseLoading, which would otherwise go on pulling the same image back to
  // clear.
  m_CloseLoadingTweener.Complete();
  m_LoadingBg->color = rightNow ? Color::Black() : Color::Clear();
  m_LoadingBg->hit = true;
  // The callback runs inside this call; with a fade it comes after half a second and one more
  // frame.
  if (rightNow) return Call(finished);
  // A frame later, so that the black has been drawn before any slow work starts.
  tween::Fade(m_LoadingBg, 1, kBlackSeconds).OnComplete([finished] {
    if (finished) engine::After(engine::Frames{1}, finished);
  });
}

void UIRoot::HideBlack(bool rightNow, Action finished) {
  m_CloseLoadingTweener.Complete();
  // Both ways end here. With a fade, hit stays on until the image is clear.
  const auto lift = [this, finished] {
    m_LoadingBg->color = Color::Clear();
    m_LoadingBg->hit = false;
    Call(finished);
  };
  if (rightNow) return lift();
  tween::Fade(m_LoadingBg, 0, kBlackSeconds).OnComplete(lift);
}

// Uses an image of its own, so it does not disturb the covers on m_LoadingBg. The fade starts from
// the image's present colour, and cover then sets full black; with zero or fewer seconds cover
// runs at once.
void UIRoot::ShowBlackEx(float seconds, Action finished) {
  m_LoadingImageEx->hit = true;
  FadeLoadTextIn(seconds);
  const auto cover = [this, finished] {
    m_LoadingImageEx->color = Color::Black();
    Call(finished);
  };
  if (seconds <= 0) return cover();
  tween::Fade(m_LoadingImageEx, 1, seconds).SetEase(Ease::Linear).OnComplete(cover);
}

void UIRoot::HideBlackEx(float seconds, Action finished) {
  HideLoadText(seconds);
  tween::Fade(m_LoadingImageEx, 0, seconds).SetEase(Ease::Linear).OnComplete([this, finished] {
    m_LoadingImageEx->hit = false;
    Call(finished);
  });
}

// Returns the tween so that ShowLoadText can attach its callback. ShowBlackEx calls it too, and so
// fades in whatever text was set before.
engine::Tween UIRoot::FadeLoadTextIn(float seconds) {
  m_LoadText->node()->SetActive(true);
  m_LoadText->color = kClearWhite;
  return tween::Fade(m_LoadText, 1, seconds).SetEase(Ease::Linear);
}

void UIRoot::ShowLoadText(const std::string& text, float seconds, Action finished) {
  m_LoadText->SetText(text);
  FadeLoadTextIn(seconds).OnComplete(std::move(finished));
}

void UIRoot::HideLoadText(float seconds, Action finished) {
  // The text is emptied only after the fade, so that it stays visible while it fades.
  tween::Fade(m_LoadText, 0, seconds).SetEase(Ease::Linear).OnComplete([this, finished] {
    m_LoadText->SetText("");
    m_LoadText->color = kClearWhite;
    m_LoadText->node()->SetActive(false);
    Call(finished);
  });
}

void UIRoot::ShowTransLoading() {
  // Stops the fade where it is, as the colour is set outright on the next line.
  m_CloseLoadingTweener.Kill();
  m_LoadingBg->color = Color::Black().WithAlpha(kDimAlpha);
  m_LoadingBg->hit = true;
  // A second call would otherwise leave two tweens turning the same sign.
  m_LoadingSignTweener.Kill();
  m_LoadingSign->SetEnabled(true);
  m_LoadingSignTweener = Spin(m_LoadingSign->node(), kSpinSeconds, 1);
}

void UIRoot::CloseLoading(bool fade) {
  m_LoadingSignTweener.Kill();
  m_LoadingSign->SetEnabled(false);
  // Turned off at once, unlike in HideBlack: the dimming may take two more seconds to lift, but it
  // no longer takes hits.
  m_LoadingBg->hit = false;
  m_CloseLoadingTweener.Kill();
  if (fade) {
    m_CloseLoadingTweener = tween::Fade(m_LoadingBg, 0, kUndimSeconds);
  } else {
    m_LoadingBg->color = Color::Clear();
  }
}

void UIRoot::ShowFloatingText(const std::string& text) {
  engine::Node* plate = m_FloatingBg->node();
  m_FloatingText->SetText(text);
  // Measured after the text is set. A text of 200 x 30 gets a plate of 250 x 80.
  plate->size =
      Vec2{m_FloatingText->PreferredWidth(), m_FloatingText->PreferredHeight()} + Vec2{kFloatPadding, kFloatPadding};
  // The last message left the plate higher up and transparent, so place and alpha are both put
  // back.
  plate->position = floatingStart_;
  m_FloatingBg->color.a = m_FloatingText->color.a = 1;

  m_FloatingTweener.Kill();
  // The two fades are joined to the move, so all three run together for three seconds.
  m_FloatingTweener = tween::Sequence(this)
                          .Append(tween::LocalMoveY(plate, kFloatHeight, kFloatSeconds))
                          .Join(tween::Fade(m_FloatingBg, 0, kFloatSeconds))
                          .Join(tween::Fade(m_FloatingText, 0, kFloatSeconds));
}

void UIRoot::ShowFloatingText(TextID id) { ShowFloatingText(LanguageManager::GetText(static_cast<int>(id))); }

void UIRoot::ShowTopText(const std::string& text) {
  const auto show = [this](bool shown) {
    m_TopText->SetEnabled(shown);
    m_TopMaskBg->SetEnabled(shown);
  };
  CoroutineManager* routines = CoroutineManager::Instance();
  // Drops the timer of the text before. With texts at 0 s and 2 s, the second stays until 5 s
  // instead of vanishing at 3 s.
  routines->RemoveCoroutine(kHideTopText);
  m_TopText->SetText(text);
  show(true);
  routines->AddCoroutine(kHideTopText, CoroutineManager::Delay(kTopTextTime.value, Guard([show] { show(false); })));
}

void UIRoot::ShowRightBottomText(const std::string& id) {
  m_TextFadeTweener.Kill();
  m_RightBottomText->node()->SetActive(true);
  m_RightBottomText->SetTextId(id.empty() ? "SYS1074" : id);
  m_RightBottomText->color = kClearWhite;
  // Loops without end, 0.8 s up and 0.8 s down, until HideRightBottomText or the next call kills
  // it.
  m_TextFadeTweener = tween::Fade(m_RightBottomText, 1, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void UIRoot::HideRightBottomText() {
  m_TextFadeTweener.Kill();
  m_RightBottomText->node()->SetActive(false);
  platform::LogInfo("============HideRightBottomText===============");
}

// Each effect plays on a fresh copy beside the template, so several can overlap.
GetClueEffect* UIRoot::CopyEffect() {
  return engine::Instantiate(m_GetClueEffect.get(), m_GetClueEffect->Parent())->Get<GetClueEffect>();
}

void UIRoot::ShowGetClueEffect(const std::vector<std::string>& clueIds) {
  float delay = 0;
  for (const std::string& id : clueIds) {
    // Three clues start at 0, 0.15 and 0.3 s. The id is captured by value because the caller's
    // list may be gone by then.
    Invoke(engine::Seconds{delay}, [this, id] { CopyEffect()->PlayClueEffect(id); });
    delay += kClueIdGap;
  }
}

void UIRoot::ShowGetClueEffect(const std::vector<CluePtr>& clues) {
  float delay = 0;
  for (const CluePtr& clue : clues) {
    Invoke(engine::Seconds{delay}, [this, clue] {
      CopyEffect()->PlayClueEffect(clue->ID, Vec2{});
      // There is one top text, so each name replaces the last: of three clues, the first two names
      // show for 0.3 s each and the third for three seconds.
      ShowTopText(LanguageManager::GetText("SYS1021") + LanguageManager::GetText(clue->NameID));
    });
    delay += kNamedClueGap;
  }
}

void UIRoot::ShowGetReasonEffect(const std::string& id, Vec2 position) { CopyEffect()->PlayClueEffect(id, position); }

void UIRoot::ShowGetGuessEffect(const std::string& id) {
  CopyEffect()->PlayGetGuessEffect(id);
  SoundManager::Instance()->PlayEffect(SoundName::getGuess_e);
}

void UIRoot::ShowPops() {
  // Puts the starting scale back, so that the pop-up grows from there even if it is already open.
  // OutBack then carries it slightly past full size before it settles.
  HidePops();
  m_PopScaleTweener = tween::Scale(m_PopScaleTrans, {1, 1}, kPopSeconds).SetEase(Ease::OutBack);
  m_PopCloseMask->SetEnabled(true);
}

void UIRoot::HidePops() {
  // Killed first, or the tween would go on changing the scale set on the next line.
  m_PopScaleTweener.Kill();
  m_PopScaleTrans->scale = popStartScale_;
  m_PopCloseMask->SetEnabled(false);
}

void UIRoot::Btn_ClosePop() {
  SoundManager::PlayClick();
  // Only passes the click on; the scale and the mask are left to HidePops.
  MissionManager::Instance().ClosePop();
}

engine::Tween UIRoot::Shake() {
  return tween::Shake(m_RegionResolutionTran, kShakeSeconds, kShakeStrength, kShakeVibrato, false)
      .SetEase(Ease::Linear);
}

void UIRoot::DoShake() {
  SoundManager::Instance()->PlayEffect(SoundName::shake_e);
  // This tween is not kept in shakeTweener, so StopShake does not reach it; it ends by itself
  // after half a second.
  Shake().OnComplete([this] { m_RegionResolutionTran->position = {}; });
}

void UIRoot::DoShakeLoop() {
  // Keeps to one loop at a time and starts it from the centre.
  StopShake();
  shakeTweener = Shake().SetLoops(-1);
}

void UIRoot::StopShake() {
  shakeTweener.Kill();
  // A killed shake can stop in mid-swing, so the region is put back by hand.
  m_RegionResolutionTran->position = {};
}

void UIRoot::ShowWeakGuide(engine::Node* element) {
  // Pointing into the office or a scene, it goes just above them, under the windows that open over them.
  const engine::Node* scenes = m_GameRectMask2D->node();
  // Sibling indexes compare only under one parent, hence the second test. With the scenes at index
  // 3 the marker goes to 4; otherwise it takes the place recorded at the start.
  const bool onScene = LiesWithin(element, scenes) && scenes->Parent() == m_WeakGuide->Parent();
  PointAt(GameFactory::UIPointConvert(element), onScene ? scenes->SiblingIndex() + 1 : weakGuideIndex_);
}

void UIRoot::ShowWeakGuide(Vec2 position) { PointAt(position, weakGuideIndex_); }

void UIRoot::PointAt(Vec2 position, int layer) {
  // Set on every call, as the call before may have left the marker on another layer.
  m_WeakGuide->SetSiblingIndex(layer);
  m_WeakGuide->position = position;
  m_WeakGuide->SetActive(true);
}

void UIRoot::HideWeakGuide() { m_WeakGuide->SetActive(false); }

void UIRoot::ShowPadBorad() {
  for (const auto& border : m_padImags) border->node()->SetActive(true);
}

// On a narrow screen the clip stays on even when false is passed.
void UIRoot::SetUIRectMask2DEnabled(bool enabled) { m_UIRectMask2D->SetEnabled(enabled || IsPad); }

void UIRoot::RemoveMissionMasks() {
  // Goes through the setter, so on a narrow screen this clip remains and only the two below are
  // switched off.
  SetUIRectMask2DEnabled(false);
  m_GameRectMask2D->SetEnabled(false);
  m_AllMaskImage->node()->SetActive(false);
}
