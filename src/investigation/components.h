/*
 * Declares the call that registers the investigation's components with the engine.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterInvestigationComponents(engine::Types& types);
