// Setup and frame stepping for the headless test world.
#include "tests/support/World.h"

#include "engine/platform/PlatformServices.h"

namespace engine::testing {

World::World(double delta) : delta_(delta) {
    engine_.platform().SetPersistentDataPath(dataDir_.path().string());
    // A test's outcome must not depend on the locale of the machine that runs it.
    engine_.platform().SetLanguage(SystemLanguage::English);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Tick(delta_);
}

void World::StepSeconds(double seconds) {
    double end = engine_.clock().time + seconds;
    while (engine_.clock().time + 1e-9 < end) Step();
}

}  // namespace engine::testing
