#include <cmath>

#include "drive/solve/moves.h"
#include "game/game_data_manager.h"
#include "missions/m4/crosshair.h"

namespace solve {
namespace {

constexpr double kFrame = 1.0 / 60;
// Enough for either bar to go there and back.
constexpr int kMostFrames = 400;
// A tap takes a few frames to land.
constexpr float kLeadSeconds = 0.03F;
constexpr double kWildChance = 0.25;
constexpr double kSkipChance = 0.3;

// How far the moving bar will be from the target when a tap made now lands.
float Error(const Crosshair& game, engine::Vec2 target) {
  const bool first = game.touchCount == 0;
  const float offset =
      first ? game.m_ImageH_Tran->WorldPosition().y - target.y : game.m_ImageV_Tran->WorldPosition().x - target.x;
  const bool rising = first ? game.isH_Up : game.isV_Up;
  return std::abs(offset + (rising ? 1.0F : -1.0F) * game.ShootSpeed * kLeadSeconds);
}

}  // namespace

void StopBarOn(Driver& driver, const Crosshair& game, engine::Vec2 target) {
  for (int frame = 0; frame < kMostFrames && Error(game, target) > game.ShootSpeed * kFrame; ++frame)
    driver.Wait(kFrame);
  driver.Tap({});
}

bool Shoot(Screen& screen) {
  if (screen.Inside<M4GameFiled>()) {
    const bool skips = GameDataManager::Gold() >= M4GameFiled::kSkipPrice && screen.Chance(kSkipChance);
    return screen.Tap(skips ? "Btn_Skip" : "Btn_Retry");
  }
  const auto* game = screen.Inside<Crosshair>();
  if (!game || !game->startgame) return false;
  if (!game->canTouch || game->touchCount > 1) return screen.Wait(kFrame);

  const auto targets = game->Targets();
  const engine::Vec2 target = targets[screen.Pick(targets.size())]->node()->WorldPosition();
  if (game->touchCount == 0) StopBarOn(screen.driver, *game, target);
  StopBarOn(screen.driver, *game, screen.Chance(kWildChance) ? engine::Vec2{-target.x, 0} : target);
  return true;
}

}  // namespace solve
