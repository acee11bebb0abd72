// `latchkey --monkey` must be replayable: the same seed plays the same session, so the last lines
// before a crash are its reproducer, whatever else the machine is doing (the ads plugin answers
// from a thread of its own). --frames ends the runs on the same frame; the days come from the level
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

// The actions a run printed, without its "alive" lines and its time (those follow the wall clock).
std::vector<std::string> Actions(const std::string& output) {
    std::vector<std::string> actions;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("monkey: ", 0) == 0 && line.find(": alive") == std::string::npos &&
            line.rfind("monkey: done", 0) != 0)
            actions.push_back(line);
    }
    return actions;
}

TEST(Monkey, TheSameSeedPlaysTheSameSession) {
    std::vector<std::vector<std::string>> runs;
    for (const char* seed : {"9", "9", "10"}) {
        engine::testing::TempFolder data;
        auto run = RunProgram(std::string("--monkey 600 --frames 1500 --seed ") + seed + " --data-dir " +
                              data.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("days from the level table: Day1 Day2"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("monkey: done: "), std::string::npos) << run.output;
        runs.push_back(Actions(run.output));
    }
    ASSERT_GT(runs[0].size(), 20u) << "too little was played to compare";
    for (size_t i = 0; i < std::max(runs[0].size(), runs[1].size()); ++i) {
        const std::string a = i < runs[0].size() ? runs[0][i] : "(the end)";
        const std::string b = i < runs[1].size() ? runs[1][i] : "(the end)";
        ASSERT_EQ(a, b) << "the runs part at line " << i + 1;
    }
    EXPECT_NE(runs[0], runs[2]);
}

}  // namespace
}  // namespace app
