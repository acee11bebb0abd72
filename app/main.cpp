// latchkey: parses the command line, boots the engine and runs the chosen front end.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Frontends.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/reflect/TypeRegistry.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string out, err;
    app::ParseResult parsed = app::ParseCommandLine(args, &out, &err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (parsed.exitCode) return *parsed.exitCode;
    const app::Options& options = parsed.options;

    engine::RegisterEngineTypes();
    engine::RegisterEngineAssetKinds();
    engine::Engine engine;
    if (options.seedGiven) engine.random().Seed(options.seed);
    if (!options.contentDir.empty()) engine::Resources::SetContentRoot(options.contentDir);
    app::ApplyPlatformOptions(options, engine.platform());
    return options.headless ? app::RunHeadless(engine, options) : app::RunWindowed(engine, options);
}
