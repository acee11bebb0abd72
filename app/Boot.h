// Starting the game in an engine: the engine-wide settings from the command line, then the first
// scene. The playthrough runner boots the same way, again after each restart.
#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Registers every type, asset kind and engine module (once per process).
void RegisterEverything();
// A new current engine with the command line's device settings, seed and content folder applied.
std::unique_ptr<engine::Engine> MakeEngine(const Options& options);
// Loads the first scene into the engine; false (logged) when there is none to load.
bool BootGame(engine::Engine& engine, const Options& options);

}  // namespace app
