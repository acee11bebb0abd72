// `latchkey --inspect` prints what the editor's block view would show for a test prefab, and
// --inspect-html writes the same as a page.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

const std::string kContent = std::string(LATCHKEY_SOURCE_DIR) + "/tests/fixtures/content";
const std::string kPrefab = kContent + "/Prefabs/Flow.prefab.json";

TEST(Inspector, PrintsBlocksHandlersAndCommandsOfAPrefab) {
    ProgramRun run = RunProgram("--content " + kContent + " --inspect " + kPrefab);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* expected =
        "Flowchart \"Room/Logic\" (2 variables, 2 blocks)\n"
        "  variable Tries: integer = 0\n"
        "  variable Door: object = Door\n"
        "  block \"Open\"  handler Object Clicked: Door\n"
        "    // the player taps the door\n"
        "     0  Set Variable         Tries += 1                       (253, 253, 150, 255)\n"
        "     1  If                   Tries >= 3                       (253, 253, 150, 255)\n"
        "     2    Set Active         Door = false                     (235, 191, 217, 255)\n"
        "     3    Play Sound         chime                            (242, 209, 176, 255)\n"
        "     4  Else                                                  (253, 253, 150, 255)\n"
        "     5    Move To            Door over 0.25 seconds IsWait: False (233, 163, 180, 255)\n"
        "     6  End                                                   (253, 253, 150, 255)\n"
        "     7  Wait                 1.5 seconds                      (235, 191, 217, 255)\n"
        "     8  Stop (off)                                            (235, 191, 217, 255)\n"
        "  block \"Idle\"\n"
        "     0  Call                 Open (continue)                  (235, 191, 217, 255)\n";
    EXPECT_EQ(run.output, expected);  // no ANSI colour when the output is not a terminal
}

TEST(Inspector, WritesAnHtmlPageAndFailsOnUnreadableFiles) {
    engine::testing::TempFolder folder;
    std::string page = (folder.path() / "flow.html").string();
    ProgramRun run =
        RunProgram("--content " + kContent + " --inspect " + kPrefab + " --inspect-html " + page);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(page);
    std::stringstream html;
    html << in.rdbuf();
    EXPECT_NE(html.str().find("<h3>Open <small>(Object Clicked: Door)</small></h3>"), std::string::npos);
    EXPECT_NE(html.str().find("background:rgba(233,163,180,1);padding-left:24px\">Move To</td>"
                              "<td>Door over 0.25 seconds IsWait: False</td>"),
              std::string::npos)
        << html.str();

    std::string broken = (folder.path() / "broken.prefab.json").string();
    std::ofstream(broken) << "{ not json";
    EXPECT_EQ(RunProgram("--inspect " + broken).exitCode, 1);
    // Nested past the depth limit: refused with the file and the limit, never a stack overflow.
    std::string deep = (folder.path() / "deep.prefab.json").string();
    std::ofstream(deep) << std::string(40000, '{');
    ProgramRun deepRun = RunProgram("--inspect " + deep);
    EXPECT_EQ(deepRun.exitCode, 1);
    EXPECT_NE(
        deepRun.output.find("deep.prefab.json: invalid JSON: arrays and objects nested more than 256 levels"),
        std::string::npos)
        << deepRun.output;
    EXPECT_NE(RunProgram("--inspect-html " + page).exitCode, 0);  // needs --inspect
}

// Drop targets for the picked item find their draggable at start; the summary says so instead of
// reporting an error about a field the day leaves empty.
TEST(Inspector, PickedItemDropTargetsNameThePickedItemAndTheirTypes) {
    const std::string source = LATCHKEY_SOURCE_DIR;
    ProgramRun run = RunProgram("--content " + source + "/content --inspect " + source +
                                "/content/Protos/Levels/Day3.prefab.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("No draggable object selected"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("handler PickItemDrag: the picked item (vk2_d3_lsc4) onto Vent"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace app
