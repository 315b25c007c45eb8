/*
 * Declares the single entry point that adds the UI's components to a type table.
 */
#pragma once

namespace engine {
class Types;
}

void RegisterUiComponents(engine::Types& types);
