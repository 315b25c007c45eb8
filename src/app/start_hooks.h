#pragma once

// What runs at each start of the game, in this order. The platform's host and the engine are there for all three.
// Whatever has to last for the run belongs in an engine::Global.

// Puts src/local behind the platform's interfaces.
void PlugInStandIns();
void BeforeFirstScene();
void AfterFirstScene();
