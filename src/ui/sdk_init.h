#pragma once

namespace engine {
class Canvas;
}

struct SDK_Init {
  // Starts the SDK layer, then analytics.
  static void SDKInit(engine::Canvas* canvas);
};
