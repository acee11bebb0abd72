// The monkey: `latchkey --monkey SECONDS --seed N` plays random sessions headless for that long on
// the wall clock (or until --frames N frames, when that comes first) — taps, double taps, drags, holds and
// back presses on random live objects and at random points, and waits — over every day of the level table,
// entering each day in turn as its button would. It reports what it does on stdout, one line per action (a
// crash's last lines are its reproducer) and an "alive" line at least every half second, so a watcher can
// tell a hang from a long wait. The same seed plays the same session; the run ends with exit 0 unless the
// game gave up, so crashes, sanitizer reports and leaks are the watcher's to see.
#pragma once

#include "app/CommandLine.h"

namespace app {

int RunMonkey(const Options& options);

}  // namespace app
