// `latchkey --monkey` must be replayable: the same seed plays the same session, so the last lines
// before a crash are its reproducer. Runs end on the wall clock, so two runs agree on what both
// got to play (on a busy machine that may be only a few actions); the days come from the level
// table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using testing::RunProgram;

// The actions a run printed, without its "alive" lines (those follow the wall clock).
std::vector<std::string> Actions(const std::string& output) {
    std::vector<std::string> actions;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("monkey: ", 0) == 0 && line.find(": alive") == std::string::npos &&
            line.find("monkey: done") == std::string::npos)
            actions.push_back(line);
    }
    return actions;
}

TEST(Monkey, TheSameSeedPlaysTheSameSession) {
    std::vector<std::vector<std::string>> runs;
    for (const char* seed : {"9", "9", "10"}) {
        engine::testing::TempFolder data;
        auto run =
            RunProgram(std::string("--monkey 6 --seed ") + seed + " --data-dir " + data.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("days from the level table: Day1 Day2"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("monkey: done: "), std::string::npos) << run.output;
        runs.push_back(Actions(run.output));
    }
    const size_t both = std::min(runs[0].size(), runs[1].size());
    ASSERT_GE(both, 4u) << "too little was played to compare";
    EXPECT_EQ(std::vector<std::string>(runs[0].begin(), runs[0].begin() + both),
              std::vector<std::string>(runs[1].begin(), runs[1].begin() + both));
    const size_t other = std::min(runs[0].size(), runs[2].size());
    EXPECT_NE(std::vector<std::string>(runs[0].begin(), runs[0].begin() + other),
              std::vector<std::string>(runs[2].begin(), runs[2].begin() + other));
}

}  // namespace
}  // namespace app
