/*
 * Shows the rating request with a spin-in animation and sends the player to the rating link.
 * Pressing the button raises a flag on the game manager, and closing the window lowers it again.
 */
#include "ui/windows/window_appraise.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/language.h"

namespace {

constexpr float kSpinInSeconds = 0.5F;
constexpr float kWideLines = 1.6F;
constexpr float kCloseLines = 1.1F;

}  // namespace

void Window_Appraise::Describe(engine::Type<Window_Appraise>& type) {
  type.Base<WindowBase>();
  type.Field("m_GroupTran", &Window_Appraise::m_GroupTran);
  type.Field("m_ContentText", &Window_Appraise::m_ContentText);
  type.Handler("Btn_Appraise", &Window_Appraise::Btn_Appraise);
}

void Window_Appraise::Open() {
  WindowBase::Open();
  const int code = GameDataManager::Language();
  // The lines are set wider for Simplified Chinese and Japanese, and closer for the other
  // languages.
  m_ContentText->lineHeight =
      code == language::kSimplifiedChinese || code == language::kJapanese ? kWideLines : kCloseLines;
  // Stops an animation left from an earlier opening, which would otherwise compete with the new
  // one over scale and rotation.
  engine::tween::Kill(m_GroupTran);
  m_GroupTran->scale = {};
  m_GroupTran->rotation = 0;
  engine::tween::Scale(m_GroupTran, {1, 1}, kSpinInSeconds);
  engine::tween::Rotate(m_GroupTran, 360, kSpinInSeconds, true);
}

void Window_Appraise::Close() {
  WindowBase::Close();
  GameManager::Instance().isAppraiseing = false;
}

// Does nothing once a rating is on record. The flag is raised before the link opens, so it is
// already set when the player leaves the game.
void Window_Appraise::Btn_Appraise() {
  if (GameDataManager::IsAppraise()) return;
  GameManager::Instance().isAppraiseing = true;
  GameFactory::OpenLink();
}
