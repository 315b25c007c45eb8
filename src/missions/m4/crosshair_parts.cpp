/*
 * Supplies the parts that the aiming game works with: a target that knows which bars are over it,
 * a gun clip that reports its end, and a failure pop with two answers. The target's flags follow
 * trigger events, while the gun and the pop each keep one callback and switch their own node on
 * and off.
 */
#include "missions/m4/crosshair_parts.h"

#include "core/log.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "ui/sound_manager.h"
#include "ui/windows/window_cw.h"

void M4HeadImageCollider::OnTriggerEnter(engine::BoxTrigger& other) { SetCrossedBy(other.node()->name, true); }

void M4HeadImageCollider::OnTriggerExit(engine::BoxTrigger& other) { SetCrossedBy(other.node()->name, false); }

void M4HeadImageCollider::SetCrossedBy(const std::string& bar, bool crossed) {
  // Bars are told apart by node name, so renaming ImageH or ImageV in the scene would leave the
  // flags unchanged.
  if (bar == "ImageH") IsImageHCollider = crossed;
  if (bar == "ImageV") IsImageVCollider = crossed;
  Log::i(bar + (crossed ? " entered " : " left ") + node()->name);
}

void M4HeadImageCollider::Clear() { IsImageHCollider = IsImageVCollider = false; }

void M4GunAnim::Describe(engine::Type<M4GunAnim>& type) {
  type.Field("m_Animation", &M4GunAnim::m_Animation);
  type.Handler("AnimEnd", &M4GunAnim::AnimEnd);
}

void M4GunAnim::PlayAnim(engine::Action call) {
  node()->SetActive(true);
  // Stored before the clip starts, so AnimEnd finds the new callback.
  m_Call = std::move(call);
  m_Animation->Play();
}

void M4GunAnim::AnimEnd() {
  node()->SetActive(false);
  engine::Call(m_Call);
}

void M4GameFiled::Describe(engine::Type<M4GameFiled>& type) {
  type.Handler("Btn_Retry", &M4GameFiled::Btn_Retry);
  type.Handler("Btn_Skip", &M4GameFiled::Btn_Skip);
}

void M4GameFiled::ShowGameFiled(std::function<void(bool)> action) {
  onCall = std::move(action);
  node()->SetActive(true);
}

void M4GameFiled::Btn_Retry() {
  SoundManager::PlayClick();
  Answer(false);
}

void M4GameFiled::Btn_Skip() {
  SoundManager::PlayClick();
  // Too little gold leaves the pop open and unanswered, so a retry is still possible. Exactly
  // kSkipPrice is enough and leaves 0.
  if (GameDataManager::Gold() < kSkipPrice) return Window_CW::OpenWindow()->ShowGoldNotEnough();
  GameDataManager::SetGold(GameDataManager::Gold() - kSkipPrice);
  Answer(true);
}

void M4GameFiled::Answer(bool skipped) {
  // Runs a copy, so a callback that sets onCall anew does not destroy the function being executed.
  // An empty one is skipped.
  if (const auto call = onCall) call(skipped);
  node()->SetActive(false);
}
