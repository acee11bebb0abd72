// Command-line parsing with CLI11.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {

ParseResult ParseCommandLine(const std::vector<std::string>& args, std::string* out, std::string* err) {
    ParseResult result;
    Options& o = result.options;
    CLI::App cli{"Latchkey: a 2D escape-room puzzle game.", "latchkey"};
    cli.set_version_flag("--version", std::string("latchkey ") + LATCHKEY_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window (for tests and scripted runs)");
    cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the random generator, for reproducible runs");
    cli.add_option("--content", o.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);

    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        std::ostringstream outStream, errStream;
        int code = cli.exit(e, outStream, errStream);
        if (out) *out = outStream.str();
        if (err) *err = errStream.str();
        result.exitCode = code;
        return result;
    }
    o.seedGiven = cli.count("--seed") > 0;
    return result;
}

}  // namespace app
