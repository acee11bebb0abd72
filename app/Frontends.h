// The program's front ends: each drives the engine's frame loop from a different clock.
#pragma once

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

#include <string>

namespace app {

// Whether the run shows the game in a window: unless it is headless (--headless, or a playthrough
// without --window).
bool WantsWindow(const Options& options);
// Why the run cannot have the window it needs (no display to open one on), as lines to print with
// what to run instead; empty when a window may open. A run needs one unless it is headless
// (--headless, or a playthrough without --window).
std::string NoDisplayMessage(const Options& options);

// Fixed delta of 1/60 s, no window, as fast as the machine goes. Returns the exit code: non-zero
// when the game asked to quit because it cannot go on.
int RunHeadless(engine::Engine& engine, const Options& options);
// A real window drawn every frame; exit code 1 (with the reason) when none opens. The window is
// left open for the end of the process to close.
int RunWindowed(engine::Engine& engine, const Options& options);

}  // namespace app
