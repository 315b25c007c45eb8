/*
 * Makes the two start-up calls in a fixed order and never reads the canvas.
 */
#include "ui/sdk_init.h"

#include "sdk/qsdk.h"
#include "services/analytics/game_analysis.h"

void SDK_Init::SDKInit(engine::Canvas* /*canvas*/) {
  QSDK::Init();
  GameAnalysis::Init();
}
