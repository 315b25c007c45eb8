#include "drive/solve/moves.h"

namespace solve {

bool PlayMiniGame(Screen&) { return false; }

}  // namespace solve
