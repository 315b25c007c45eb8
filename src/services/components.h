/*
 * Declares the function that registers the services' components with the engine.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterServicesComponents(engine::Types& types);
