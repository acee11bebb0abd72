// Frame stepping for the headless test world.
#include "tests/support/World.h"

namespace engine::testing {

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Tick(delta_);
}

void World::StepSeconds(double seconds) {
    double end = engine_.clock().time + seconds;
    while (engine_.clock().time + 1e-9 < end) Step();
}

}  // namespace engine::testing
