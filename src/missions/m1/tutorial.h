#pragma once

#include <string>

#include "engine/scene/node.h"

// Spotlight steps of the first mission.
namespace tutorial {

inline constexpr float kSpotRadius = 60;

void Spotlight(engine::Node* element, const std::string& key, engine::Action then = {});
// On the heads-up window's button for the clues.
void SpotlightCaseFile();

}  // namespace tutorial
