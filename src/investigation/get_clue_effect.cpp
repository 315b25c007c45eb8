/*
 * Animates the icon of a found clue or guess: it appears at full size, then shrinks and fades on
 * its way to a target, and its node is destroyed. The play methods call Show to set the picture,
 * then hand FlyAway a start time and a target. IsAnim separates the two uses of the component:
 * while it is false the node jumps to each tap.
 */
#include "investigation/get_clue_effect.h"

#include "engine/engine.h"
#include "investigation/analysis/window_analyze.h"
#include "missions/mission_manager.h"

namespace tween = engine::tween;
using engine::Vec2;

namespace {

constexpr Vec2 kFullSize{150, 150};
constexpr Vec2 kLandingSize{50, 50};
constexpr Vec2 kHeadsUpBar{568, 320};
constexpr Vec2 kGuessTab{-497, -205};
constexpr float kGrowTime = 0.3F;
constexpr float kClueFlightStart = 0.5F;
constexpr float kFlightTime = 0.8F;
constexpr float kFadeLag = 0.1F;
constexpr float kFadeTime = 0.5F;
constexpr float kLastAlpha = 0.3F;

}  // namespace

void GetClueEffect::Update() {
  // The tap is converted to the parent's space because the local position is relative to the
  // parent.
  if (!engine::PointerWentDown()) return;
  m_TouchPos = node()->Parent()->WorldToLocal(engine::PointerPosition());
  if (!IsAnim) node()->SetLocalPosition(m_TouchPos);
}

void GetClueEffect::PlayClueEffect(const std::string& clueID) {
  Show(clueID);
  node()->size = {};
  tween::Size(node(), kFullSize, kGrowTime);
  tween::Move(node(), {}, kGrowTime);
  FlyAway(kClueFlightStart, kHeadsUpBar);
}

void GetClueEffect::PlayClueEffect(const std::string& clueID, Vec2 pos) {
  node()->position = pos;
  PlayClueEffect(clueID);
}

void GetClueEffect::PlayGetGuessEffect(const std::string& GuessID) {
  Show(GuessID);
  node()->SetLocalPosition({});
  node()->size = kFullSize;
  const Window_Analyze* caseFile = Window_Analyze::GetWindow();
  // The guess tab is the target only while the case file is open; a null window falls back to the
  // bar.
  FlyAway(kGrowTime, caseFile && caseFile->IsOpen ? kGuessTab : kHeadsUpBar);
}

void GetClueEffect::Show(const std::string& picture) {
  IsAnim = true;
  auto* image = Get<engine::Image>();
  image->sprite = MissionManager::LoadPicture(picture);
  image->color.a = 1;
}

// With start 0.5 the fade runs from 0.6 to 1.1 s and the node is destroyed at 1.1 s, before the
// 0.8 s move would end at 1.3 s.
void GetClueEffect::FlyAway(float start, Vec2 target) {
  const auto vanish = [this] { engine::Destroy(node()); };
  tween::Sequence(this)
      .Insert(start, tween::Move(node(), target, kFlightTime))
      .Insert(start, tween::Size(node(), kLandingSize, kFlightTime))
      .Insert(start + kFadeLag, tween::Fade(Get<engine::Image>(), kLastAlpha, kFadeTime))
      .InsertCallback(start + kFadeLag + kFadeTime, vanish);
}
