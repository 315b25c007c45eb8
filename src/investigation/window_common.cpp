/*
 * Runs the heads-up bar over the game. Init builds the slides and the tap ripple once, and the
 * handlers replay them. The case file's dot is worked out afresh from the records on Open and on
 * each notification, while the hint dot is switched by hand and saved. The guide covers the bar
 * and blocks its buttons until a step past the last one ends it. Update also drives GameFactory,
 * so its per-frame work depends on this window.
 */
#include "investigation/window_common.h"

#include <algorithm>

#include "core/log.h"
#include "core/notification_center.h"
#include "engine/engine.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/window_already_buy_tip.h"
#include "missions/mission_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_setting.h"

namespace tween = engine::tween;

namespace {

constexpr const char* kHintDotKey = "ShowTipRedIcon";
constexpr const char* kGuideDoneSetting = "GuideStep";
constexpr int kGuideDoneUserLevel = 3;
constexpr int kFreeChannelHp = 80;

// The bar and the zipper take turns at hiding above the screen.
constexpr float kShownY = 0;
constexpr float kHiddenY = 200;
constexpr float kSlideTime = 0.25F;
// Counted from the start of the sequence. The cord takes 0.1 s down and 0.1 s back, the zipper
// 0.25 s more, so the bar sets off 0.05 s after the zipper has arrived at 0.45 s and is done at
// 0.75 s.
constexpr float kBarSlideStart = 0.5F;
constexpr engine::Vec2 kPulledCord{57, 102};
constexpr float kPullTime = 0.1F;
constexpr float kRippleTime = 0.3F;

// False for an empty list. Entries are read without a null check, so the lists must not hold null.
template <class Records>
bool AnyNew(const Records& records) {
  return std::ranges::any_of(records, [](const auto& record) { return record->isNew; });
}

}  // namespace

void Window_Common::Describe(engine::Type<Window_Common>& type) {
  type.Base<WindowBase>();
  type.Field("m_ClickEffectTrans", &Window_Common::m_ClickEffectTrans);
  type.Field("m_ZipperTrans", &Window_Common::m_ZipperTrans);
  type.Field("m_ButtonTrans", &Window_Common::m_ButtonTrans);
  type.Field("m_RedIcon", &Window_Common::m_RedIcon);
  type.Field("m_TipRedIcon", &Window_Common::m_TipRedIcon);
  type.Field("m_MoreTipShiny", &Window_Common::m_MoreTipShiny);
  type.Field("m_LineTrans", &Window_Common::m_LineTrans);
  type.Field("m_BtnImage", &Window_Common::m_BtnImage);
  type.Field("m_GiftBtnObj", &Window_Common::m_GiftBtnObj);
  type.Field("m_GuideObj", &Window_Common::m_GuideObj);
  type.Field("m_GuideObjs", &Window_Common::m_GuideObjs);
  type.Field("m_MaskImage", &Window_Common::m_MaskImage);
  type.Handler("ShowNextStep", &Window_Common::ShowNextStep);
  type.Handler("Btn_OpenRolePanel", &Window_Common::Btn_OpenRolePanel);
  type.Handler("Btn_OpenReason", &Window_Common::Btn_OpenReason);
  type.Handler("Btn_OpenConclusion", &Window_Common::Btn_OpenConclusion);
  type.Handler("Btn_ShowButton", &Window_Common::Btn_ShowButton);
  type.Handler("Btn_CloseButton", &Window_Common::Btn_CloseButton);
  type.Handler("Btn_MoreClue", &Window_Common::Btn_MoreClue);
  type.Handler("Btn_Setting", &Window_Common::Btn_Setting);
  type.Handler("Btn_Gift", &Window_Common::Btn_Gift);
}

void Window_Common::Init(WindowName name) {
  WindowBase::Init(name);
  // Opening moves the zipper from 0 to 200, out of sight, and the bar from 200 to 0. Closing is
  // the reverse.
  m_ShowBtnTweener = BarSequence(m_LineTrans.at(0), {kShownY, kHiddenY});
  m_CloseBtnTweener = BarSequence(m_LineTrans.at(1), {kHiddenY, kShownY});
  // Kept after it ends, since each tap on the bare picture restarts the same tween.
  m_ClickTweener = tween::Sequence(this)
                       .Append(tween::Scale(m_ClickEffectTrans, {1, 1}, kRippleTime))
                       .Join(tween::Fade(m_ClickEffectTrans->Get<engine::Image>(), 0, kRippleTime))
                       .SetAutoKill(false);
  // Jumps to the faded end state, so no ripple is visible before the first tap.
  m_ClickTweener.Complete();
  NotificationCenter::Instance().addObserver([this] { OnNotify(); }, this, NotificationName::RefreshRedIcon);
}

// The bar goes the opposite way to the zipper.
engine::Tween Window_Common::BarSequence(engine::Node* line, Slide zipper) {
  // The node is captured by value, because the setter runs on later frames, long after this
  // function has returned.
  const auto slide = [](engine::Node* moved, float from, float to) {
    return tween::Float(moved, from, to, kSlideTime, [moved](float y) { moved->position.y = y; });
  };
  // Two Yoyo loops pull the cord and let it return to its old size. The sequence is paused and
  // kept, so that MoveBar can play it any number of times.
  return tween::Sequence(this)
      .Append(tween::Size(line, kPulledCord, kPullTime).SetLoops(2, engine::LoopType::Yoyo))
      .Append(slide(m_ZipperTrans, zipper.from, zipper.to))
      .Insert(kBarSlideStart, slide(m_ButtonTrans, zipper.to, zipper.from))
      .SetAutoKill(false)
      .Pause();
}

// The observer holds this window's pointer, so it must be gone before the window is.
void Window_Common::OnDestroy() { NotificationCenter::Instance().RemoveObserver(this); }

void Window_Common::Open() {
  WindowBase::Open();
  // Takes up the state that SetTipRedIcon last saved under the same key.
  SetTipRedIcon(GameDataManager::GetOperationData(kHintDotKey));
  // The window outlives a case, and its dot must not.
  OnNotify();
}

void Window_Common::OnNotify() {
  // One new clue, role or guess is enough, and so is a case that is ready to be closed. That last
  // question is asked only while a mission is loaded.
  m_RedIcon->SetActive(AnyNew(GameDataManager::GetMissionClues()) || AnyNew(GameDataManager::GetMissionRole()) ||
                       AnyNew(GameDataManager::GetMissionGuess()) ||
                       (MissionManager::Instance().m_MissionNow && GameFactory::CanCloseCase()));
}

void Window_Common::ShowTipRedIcon() { SetTipRedIcon(true); }

void Window_Common::HideTipRedIcon() { SetTipRedIcon(false); }

void Window_Common::SetTipRedIcon(bool shown) {
  m_TipRedIcon->SetActive(shown);
  // This node may be unset, unlike the dot above.
  if (m_MoreTipShiny) m_MoreTipShiny->SetActive(shown);
  // Saved with every change, so the dot comes back as it was when the window is next opened.
  GameDataManager::SaveOperationData(kHintDotKey, shown ? "1" : "0");
}

void Window_Common::EndabledTouch(bool canTouch) { SetAllTouchable(m_BtnImage, canTouch); }

void Window_Common::ShowTop() {
  // A closing slide still under way would drag both nodes back after they were placed. An opening
  // one may run on, as it ends at these same positions.
  if (m_CloseBtnTweener.IsPlaying()) m_CloseBtnTweener.Complete();
  m_ZipperTrans->position.y = kHiddenY;
  m_ButtonTrans->position.y = kShownY;
}

void Window_Common::ShowGuide() {
  ShowTop();
  SetGuideShown(true);
  // Calls ShowStep directly, so that the guide opens without the click sound of ShowNextStep.
  ShowStep(0);
}

bool Window_Common::IsGuideShowing() const { return m_GuideObj && m_GuideObj->ActiveSelf(); }

void Window_Common::ShowNextStep(int index) {
  SoundManager::PlayClick();
  ShowStep(index);
}

void Window_Common::SetGuideShown(bool shown) {
  EndabledTouch(!shown);
  m_MaskImage->node()->SetActive(shown);
  m_GuideObj->SetActive(shown);
}

void Window_Common::ShowStep(int index) {
  // Shows one step and hides the others. With four steps, 0 to 3 each show a page, while 4 hides
  // them all and goes on to end the guide.
  for (int step = 0; step < std::ssize(m_GuideObjs); ++step) m_GuideObjs[step]->SetActive(step == index);
  if (index < std::ssize(m_GuideObjs)) return;
  SetGuideShown(false);
  // Update waits for this setting before it shows the gift button.
  GameDataManager::SaveSetting(kGuideDoneSetting, "1");
  // A replay ends the guide as well, but brings neither the gift window nor the extra HP.
  if (!GameDataManager::Instance().isCaseBackGame) {
    Window_Gift::OpenWindow();
    if (GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free) {
      // Added to what the player has, so 20 becomes 100, unless SetHP has its own limit.
      GameDataManager::SetHP(GameDataManager::HP() + kFreeChannelHp);
      UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("Hud_FreeHp"));
    }
  }
  GameAnalysis::SetUserLevel(kGuideDoneUserLevel);
}

void Window_Common::Btn_OpenRolePanel() { Window_Analyze::OpenWindow()->OpenType(Window_Analyze::kRolesTab); }

void Window_Common::Btn_OpenReason() { Window_Analyze::OpenWindow()->OpenType(Window_Analyze::kCluesTab); }

void Window_Common::Btn_OpenConclusion() { Window_Analyze::OpenWindow()->OpenType(Window_Analyze::kCloseCaseTab); }

void Window_Common::Btn_ShowButton() { MoveBar(m_ShowBtnTweener); }

void Window_Common::Btn_CloseButton() { MoveBar(m_CloseBtnTweener); }

void Window_Common::MoveBar(const engine::Tween& sequence) {
  // Both sequences move the same two nodes, so a tap during either one is dropped, sound included.
  if (m_ShowBtnTweener.IsPlaying() || m_CloseBtnTweener.IsPlaying()) return;
  SoundManager::Instance()->PlayEffect(SoundName::button);
  sequence.Restart();
}

void Window_Common::Btn_MoreClue() {
  SoundManager::PlayClick();
  GameAnalysis::Umeng_Event("Get_tips");
  Window_AlreadyBuyTip::OpenWindow();
  // Also saves the dot as off, so it stays away until ShowTipRedIcon is called.
  HideTipRedIcon();
}

void Window_Common::Btn_Setting() {
  Log::i("-----------Btn_Settin1------------");
  SoundManager::PlayClick();
  Log::i("-----------Btn_Settin2------------");
  Window_Setting::OpenWindow();
  Log::i("-----------Btn_Settin3------------");
}

void Window_Common::Btn_Gift() {
  SoundManager::PlayClick();
  Window_Gift::OpenWindow();
}

void Window_Common::Update() {
  if (engine::PointerWentDown()) ShowClickEffect();
  GameFactory::Update();
  // Checked each frame, so the button appears as soon as both conditions hold, with no
  // notification needed.
  m_GiftBtnObj->SetActive(GameDataManager::IsSignToday() && GameDataManager::GetSetttingData(kGuideDoneSetting, false));
}

void Window_Common::ShowClickEffect() {
  // Comes before the hit test, so a press on a button hides the weak guide too.
  UIRoot::Instance()->HideWeakGuide();
  const engine::Vec2 pointer = engine::PointerPosition();
  // Only the first hit decides. A press that hits nothing at all also gets the ripple.
  const std::vector<engine::Node*> hits = UIRoot::Instance()->m_GraphicRaycast->Raycast(pointer);
  // Only on a room's bare picture: anything else answers a tap by itself.
  if (!hits.empty() && !hits.front()->Get<PanelBase>()) return;
  m_ClickEffectTrans->SetWorldPosition(pointer);
  m_ClickTweener.Restart();
}
