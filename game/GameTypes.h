// game::RegisterGameTypes: registers every component, record and enumeration of the game with the
// type registry, so scene files, tables and calls by name reach them. Called once at start-up
// after the engine's registration; calling it again does nothing new.
#pragma once

namespace game {

void RegisterGameTypes();

}  // namespace game
