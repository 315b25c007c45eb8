/*
 * Lets callers register components knowing engine::Types only by forward declaration.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterGameComponents(engine::Types& types);
