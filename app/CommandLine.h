// The command line of the latchkey program: what it was asked to do, and how the device settings
// among it (data folder, language, screen) reach the engine at start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class Engine;
class PlatformServices;
}  // namespace engine

namespace app {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // run this many frames, then exit
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string contentDir;  // empty: the content/ folder beside the program's source tree
    std::string dataDir;     // empty: $XDG_DATA_HOME/latchkey (or ~/.local/share/latchkey)
    std::optional<engine::SystemLanguage> language;  // empty: from the locale
    bool window = false;                             // --window was given
    std::optional<ScreenSize> screenSize;            // --window's value
    std::optional<engine::Rect> safeArea;            // pixels, origin bottom-left
    std::string scene;       // the first scene; empty: "Scenes/Boot" (else "Scenes/Main", else "Scenes/Demo")
    std::string playScript;  // --play: a playthrough script to run
    std::string screenshotDir;  // where a playthrough's screenshots go
    bool checkRedraw = false;   // --check-redraw: compare damage-only frames with whole ones
    std::string inspectFile;    // --inspect: print the flowcharts of this scene or prefab file
    std::string inspectHtml;    // --inspect-html: also write them to this HTML page
    std::string ads;      // --ads: how the desktop ads fill (fill, nofill, slow, fail-first); empty: fill
    std::string channel;  // --channel: the store channel the plugin reports; empty: "desktop"
    std::optional<double> monkeySeconds;  // --monkey: play random sessions for this many seconds
};

struct ParseResult {
    Options options;
    std::optional<int> exitCode;  // set when the program should exit at once (--help, --version, errors)
};

// Parses argv. Help, version and errors are printed to `out` / `err`.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::string* out, std::string* err);

// Hands the data folder, language, screen size and safe area to the engine's services.
void ApplyPlatformOptions(const Options& options, engine::PlatformServices& services);
// Hands the ads and channel settings to the engine's desktop plugins.
void ApplyPluginOptions(const Options& options, engine::Engine& engine);

}  // namespace app
