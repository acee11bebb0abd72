// engine::testing::World: a headless engine for tests: a fresh current Engine with a fixed delta,
// the log captured, a fresh temporary persistent folder (removed afterwards), the language fixed to
// English, and helpers to step frames or seconds. Later subsystems add their pieces here (content
// root, recorders, tap and drag helpers).
#pragma once

#include <filesystem>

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
    // The persistent folder of this world's engine (Application::persistentDataPath()).
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }

    // Runs n frames of the fixed delta.
    void Step(int frames = 1);
    // Runs frames until the engine time has advanced by at least `seconds`.
    void StepSeconds(double seconds);
    double delta() const { return delta_; }

    // The folder of test content files, and the shipped content/ folder.
    static std::filesystem::path FixtureContent();
    static std::filesystem::path ShippedContent();

private:
    double delta_;
    Debug::Capture log_;
    TempFolder dataDir_;  // outlives the engine, whose teardown may still write prefs
    Engine engine_;
};

}  // namespace engine::testing
