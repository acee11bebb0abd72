// plugins::DesktopAnalytics: the analytics service of the desktop plugin. Every event is appended
// as one JSON line {"time", "event", "params"} to a file in the app's data folder
// (kDefaultFile, or the plain file name the configuration gives as "file"), so a player or a
// test can read what the game reported.
//
// It also stands in for the two runtime classes the bridge builds event parameters with:
// "java.util.HashMap" (static "<init>"(capacity), "put"(key, value)) and "java.lang.Double"
// (static "<init>"(text) -> the number).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"

namespace engine {
class Engine;
}

namespace plugins {

class DesktopAnalytics {
public:
    static constexpr const char* kDefaultFile = "analytics.jsonl";

    // Registers the two runtime classes on the engine's bridge.
    static void InstallRuntimeClasses(engine::Engine& engine);

    // Starts the service with its configuration (JSON); returns the analytics object for the game.
    std::shared_ptr<engine::NativeObject> Start(const std::string& config);

    // Appends one event; `parameters` is null or a map made by the "java.util.HashMap" stand-in.
    void CustomEvent(const std::string& eventID, const engine::NativeValue& parameters);

    // Where the events go (empty until started).
    const std::string& filePath() const { return filePath_; }

private:
    std::string filePath_;
};

}  // namespace plugins
