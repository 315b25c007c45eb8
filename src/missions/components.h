#pragma once

namespace engine {
class Types;
}

// The framework's classes, then those of each mission.
void RegisterMissionsComponents(engine::Types& types);

// Each is defined in its own mission's folder.
void RegisterMission1Components(engine::Types& types);
void RegisterMission2Components(engine::Types& types);
void RegisterMission3Components(engine::Types& types);
void RegisterMission4Components(engine::Types& types);
void RegisterMission5Components(engine::Types& types);
void RegisterMission6Components(engine::Types& types);
void RegisterMission7Components(engine::Types& types);
void RegisterMission8Components(engine::Types& types);
void RegisterMission9Components(engine::Types& types);
void RegisterMission10Components(engine::Types& types);
