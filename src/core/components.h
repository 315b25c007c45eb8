/*
 * Declares the registration call; engine::Types is only forward-declared, so includers need no
 * engine header.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterCoreComponents(engine::Types& types);
