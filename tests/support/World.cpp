// Setup and frame stepping for the headless test world.
#include "tests/support/World.h"

#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::testing {

World::World(double delta) : delta_(delta) {
    RegisterEngineTypes();
    RegisterEngineAssetKinds();
    Resources::SetContentRoot(FixtureContent());
    engine_.platform().SetPersistentDataPath(dataDir_.path().string());
    // A test's outcome must not depend on the locale of the machine that runs it.
    engine_.platform().SetLanguage(SystemLanguage::English);
}

std::filesystem::path World::FixtureContent() {
    return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "fixtures" / "content";
}

std::filesystem::path World::ShippedContent() { return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "content"; }

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Tick(delta_);
}

void World::StepSeconds(double seconds) {
    double end = engine_.clock().time + seconds;
    while (engine_.clock().time + 1e-9 < end) Step();
}

}  // namespace engine::testing
