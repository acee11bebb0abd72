// engine::testing::World: a headless engine for tests: a fresh current Engine with a fixed delta,
// the log captured, a fresh temporary persistent folder (removed afterwards), the language fixed to
// English, and helpers to step frames or seconds. Later subsystems add their pieces here (content
// root, recorders, tap and drag helpers).
#pragma once

#include <filesystem>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Core.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

class World {
public:
    // The engine's types and asset kinds are registered; the content root is tests/fixtures/content,
    // the persistent folder a fresh temporary one and the language English.
    explicit World(double delta = 1.0 / 60.0);

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    Debug::Capture& log() { return log_; }
    // Every sound this world's engine played or stopped (a test that switched to another backend
    // gets a fresh recording back).
    RecordingAudioBackend& audio();
    // The persistent folder of this world's engine (Application::persistentDataPath()).
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }

    // Runs n frames of the fixed delta.
    void Step(int frames = 1);
    // Runs frames until the engine time has advanced by at least `seconds`.
    void StepSeconds(double seconds);
    double delta() const { return delta_; }

    // The pointer, through the real input queue and event system. Points are screen pixels with the
    // origin bottom-left; each call runs the frames it needs.
    void Tap(Vec2 screenPoint);
    void Press(Vec2 screenPoint);
    void Release(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);  // one frame
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    // Where an object is on screen: the centre of a UI rectangle, or a world object's position.
    static Vec2 ScreenPointOf(const GameObject* object);
    // Taps the object found by path (a logged test failure when it is missing or inactive).
    void TapObject(std::string_view path);

    // The folder of test content files, and the shipped content/ folder.
    static std::filesystem::path FixtureContent();
    static std::filesystem::path ShippedContent();

private:
    double delta_;
    // Registers the engine's types, asset kinds and modules before the engine is made.
    struct Registration {
        Registration();
    } registration_;
    Debug::Capture log_;
    TempFolder dataDir_;  // outlives the engine, whose teardown may still write prefs
    Engine engine_;
};

}  // namespace engine::testing
