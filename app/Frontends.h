// The program's front ends: each drives the engine's frame loop from a different clock.
#pragma once

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Fixed delta of 1/60 s, no window, as fast as the machine goes. Returns the exit code.
int RunHeadless(engine::Engine& engine, const Options& options);
// A real window drawn every frame; falls back to headless (with a note) when no display opens.
int RunWindowed(engine::Engine& engine, const Options& options);

}  // namespace app
