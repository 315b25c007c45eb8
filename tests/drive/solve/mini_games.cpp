#include "drive/solve/moves.h"

namespace solve {

bool PlayMiniGame(Screen& screen) { return Shoot(screen); }

}  // namespace solve
