// Setup and frame stepping for the headless test world.
#include "tests/support/World.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ScreenPosition.h"

namespace engine::testing {

// Sets up an engine with fixture content, a temporary data folder and English as its language,
// then lets a test drive it by hand. Time moves only when a frame is stepped. Pointer helpers
// queue their events and step one frame to deliver them, so a Tap, being a Press and a Release,
// takes two frames. TapObject first turns a path into a screen point.
World::Registration::Registration() {
    RegisterEngineTypes();
    RegisterEngineAssetKinds();
}

World::World(double delta) : delta_(delta) {
    Resources::SetContentRoot(FixtureContent());
    engine_.platform().SetPersistentDataPath(dataDir_.path().string());
    // A test's outcome must not depend on the locale of the machine that runs it.
    engine_.platform().SetLanguage(SystemLanguage::English);
}

RecordingAudioBackend& World::audio() {
    return AudioSystem::Of(engine_).UseRecording();
}

std::filesystem::path World::FixtureContent() {
    return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "fixtures" / "content";
}

std::filesystem::path World::ShippedContent() {
    return std::filesystem::path(LATCHKEY_SOURCE_DIR) / "content";
}

void World::Press(Vec2 p) {
    // The move comes first so that the pointer is already at p when the button goes down.
    Input::QueuePointer({PointerEvent::Kind::Move, p, 0});
    Input::QueuePointer({PointerEvent::Kind::Down, p, 0});
    Step();
}

void World::Release(Vec2 p) {
    Input::QueuePointer({PointerEvent::Kind::Up, p, 0});
    Step();
}

void World::MoveTo(Vec2 p) {
    Input::QueuePointer({PointerEvent::Kind::Move, p, 0});
    Step();
}

void World::Tap(Vec2 p) {
    Press(p);
    Release(p);
}

void World::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // From x = 0 to 100 in 4 steps, the moves land on 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

Vec2 World::ScreenPointOf(const GameObject* object) {
    return object ? ScreenPositionOf(*object) : Vec2{};
}

void World::TapObject(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (!object) {
        ADD_FAILURE() << "TapObject: no active object \"" << path << "\"";
        return;
    }
    Tap(ScreenPointOf(object));
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Tick(delta_);
}

void World::StepSeconds(double seconds) {
    // Steps whole frames, so it may overshoot: 0.25 s at 0.1 s a frame takes three. The 1e-9 keeps
    // rounding from adding a frame.
    double end = engine_.clock().time + seconds;
    while (engine_.clock().time + 1e-9 < end) Step();
}

}  // namespace engine::testing
