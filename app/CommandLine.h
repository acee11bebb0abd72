// The command line of the latchkey program: what it was asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // run this many frames, then exit
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string contentDir;           // empty: the content/ folder beside the program's source tree
};

struct ParseResult {
    Options options;
    std::optional<int> exitCode;  // set when the program should exit at once (--help, --version, errors)
};

// Parses argv. Help, version and errors are printed to `out` / `err`.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::string* out, std::string* err);

}  // namespace app
