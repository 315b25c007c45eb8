/*
 * Tries the lamp, then the shooting, stopping at the first that moves.
 */
#include "drive/solve/moves.h"

namespace solve {

bool PlayMiniGame(Screen& screen) { return SweepLamp(screen) || Shoot(screen); }

}  // namespace solve
