/*
 * Adds the game's own components to the engine's type table under the names given here.
 */
#include "game/components.h"

#include "engine/scene/types.h"
#include "game/game_manager.h"
#include "game/language_widgets.h"

void RegisterGameComponents(engine::Types& types) {
  types.Add<GameManager>("GameManager");
  types.Add<LanguageText>("LanguageText");
  types.Add<LanguageSprite>("LanguageSprite");
}
