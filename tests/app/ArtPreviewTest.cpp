// The art preview: every page of the shipped UI, item and room art renders headless without a
// content mistake (a sprite name the atlases lack, a recipe the loader refuses), one screenshot a
// page. The screenshots are the place to look at the art.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

TEST(ArtPreview, EveryPageRendersWithoutAContentMistake) {
    engine::testing::TempFolder folder;
    const std::filesystem::path shots = folder.path() / "shots";
    const std::string source = LATCHKEY_SOURCE_DIR;
    const testing::ProgramRun run = testing::RunProgram(
        "--content " + source + "/content --play " + source +
        "/tests/fixtures/playthroughs/art-preview.json --screenshot-dir " + shots.string());
    const std::string& output = run.output;
    EXPECT_EQ(run.exitCode, 0) << output;
    EXPECT_EQ(output.find("error: "), std::string::npos) << output;
    EXPECT_EQ(output.find("warning: "), std::string::npos) << output;
    for (const char* page :
         {"02-Home", "08-LevelSelect", "11-Day1", "20-Day2Right", "23-Day3", "35-ResultLose"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string(page) + ".png"))) << page;
    }
}

}  // namespace
}  // namespace app
