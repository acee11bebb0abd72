// Runs the game program with arguments and collects its exit code and everything it printed
// (standard output and errors together), for tests of the command line.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace app::testing {

struct ProgramRun {
    int exitCode;
    std::string output;
};

// `prefix` comes before the program on the shell line (an environment change, a time limit).
inline ProgramRun RunProgram(const std::string& arguments, const std::string& prefix = "") {
    std::string command = prefix + " " + std::string(LATCHKEY_PROGRAM) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ProgramRun run{-1, {}};
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe.get())) run.output += buffer.data();
    int status = pclose(pipe.release());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace app::testing
