#pragma once

namespace engine {
class Types;
}

// Every component class that a template may name. The game and the packer both start from this list.
void RegisterComponentTypes(engine::Types& types);
