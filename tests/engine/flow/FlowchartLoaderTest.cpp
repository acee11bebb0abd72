// Mistakes in a flowchart's scene-file form are logged naming the file, the JSON pointer, the
// block, the command index and the field; the rest still loads.
#include <gtest/gtest.h>

#include <clocale>

#include "tests/engine/flow/FlowWorld.h"

namespace engine::testing {
namespace {

// Loads flowcharts with deliberate mistakes and checks both the logged messages and what survives
// the load. FlowWorld wraps the text as the first component of the first object, which is why the
// pointers start with /0/components/0. The JSON pointer counts commands as written, but the
// command number counts those kept: once "Teleport" at 2 is dropped, the misspelt Wait written at
// 3 is reported as command 2. A second test checks that number parsing ignores the process locale.
TEST(FlowchartLoader, ErrorsNameTheBlockCommandAndField) {
    FlowWorld world(R"("variables": [{"key": "Count", "type": "integer"}, {"key": "Count", "type": "float"},
                                    {"key": "Bad", "type": "colour"}],
        "blocks": [
        {"name": "Open", "commands": [
            {"type": "Mark", "mark": "ok"},
            {"type": "Wait", "_duration": "soon"},
            {"type": "Teleport"},
            {"type": "Wait", "_duratoin": 1},
            {"type": "Wait", "_duration": {"variable": "Nope"}},
            {"type": "Mark", "mark": "still here"}]},
        {"name": "Open", "commands": []},
        {"commands": []}])");
    // Each text is a fragment searched for in the log, so an entry may leave out the parts of the
    // message it does not check.
    const struct {
        const char* text;
    } expected[] = {
        {"flow.prefab.json: /0/components/0/blocks/0/commands/1/_duration: block \"Open\", command 1 (Wait), "
         "field \"_duration\": "},
        {"/blocks/0/commands/2/type: block \"Open\", command 2: \"Teleport\" is no command class (unknown "
         "type)"},
        {"block \"Open\", command 2 (Wait), field \"_duratoin\": Wait has no such field"},
        {"/blocks/1/name: block \"Open\": a second block of this name"},
        {"/blocks/2: block 2: a block needs a \"name\""},
        {"/variables/1/key: a second variable \"Count\""},
        {"unknown variable type \"colour\""},
        {"Flowchart 'Logic' block 'Open' command 3 (Wait): field \"_duration\" refers to \"Nope\""},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(world.log().Contains(e.text, LogLevel::Error)) << e.text;
    }
    // The unknown command is left out; the others load in order and run.
    Block* open = world.flowchart->FindBlock("Open");
    ASSERT_NE(open, nullptr);
    // Six commands are written and one is dropped. Commands with a bad field stay, and the count
    // of 5 also shows that the first "Open" was kept, since the second has none.
    EXPECT_EQ(open->commandCount(), 5);
    // The duplicate "Open" and the block without a name are both left out.
    EXPECT_EQ(world.flowchart->blocks().size(), 1u);
}

TEST(FlowchartLoader, NumbersInDataDoNotDependOnTheLocale) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string the pointer refers to.
    std::string restore = saved ? saved : "C";
    bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    FlowWorld world(R"("variables": [{"key": "Speed", "type": "float", "value": 2.5}], "blocks": [])");
    EXPECT_FLOAT_EQ(world.flowchart->GetFloatVariable("Speed"), 2.5f);
    EXPECT_EQ(FormatShortest(2.5f), "2.5");
    // The locale belongs to the whole process, so it is put back before the skip below leaves the
    // test.
    std::setlocale(LC_NUMERIC, restore.c_str());
    if (!switched) GTEST_SKIP() << "no German locale here to check against";
}

}  // namespace
}  // namespace engine::testing
