// latchkey: parses the command line, boots the game and runs the chosen front end (or a
// scripted playthrough).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/Frontends.h"
#include "app/Inspector.h"
#include "app/Monkey.h"
#include "app/Playthrough.h"
#include "engine/assets/FontLibrary.h"
#include "engine/core/Core.h"
#include "engine/render/WindowEnvironment.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string out, err;
    app::ParseResult parsed = app::ParseCommandLine(args, &out, &err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (parsed.exitCode) return *parsed.exitCode;
    const app::Options& options = parsed.options;

    if (!options.inspectFile.empty()) return app::RunInspect(options);
    // While no other thread runs yet, which is when the environment may change.
    if (!options.monkeySeconds && app::WantsWindow(options)) engine::WindowEnvironment::LeaveOutForWindow();
    // The game's first frame has text on it: the font is looked up beside the start-up.
    const auto font = engine::FontLibrary::OpenDefaultInBackground();
    if (options.monkeySeconds) return app::RunMonkey(options);
    // Said at once: a run that waited for a window that can never open would show nothing forever.
    if (std::string noDisplay = app::NoDisplayMessage(options); !noDisplay.empty()) {
        std::fputs(noDisplay.c_str(), stderr);
        return 1;
    }
    if (!options.playScript.empty()) return app::RunPlaythrough(options);

    auto engine = app::MakeEngine(options);
    if (!app::BootGame(*engine, options)) return 1;
    const int code =
        options.headless ? app::RunHeadless(*engine, options) : app::RunWindowed(*engine, options);
    // Every save is written to disk as it is made, and the scene's objects go with the engine
    // (whatever they keep as they go is written then): once it is gone nothing is left to keep,
    // and the rest (the window, the libraries' own state) goes with the process instead of being
    // taken apart first.
    engine.reset();
    std::fflush(nullptr);
    std::_Exit(code);
}
