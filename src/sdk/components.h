/*
 * Declares the registration function; a forward declaration spares includers the engine's headers.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterSdkComponents(engine::Types& types);
