// The playthrough runner as a player's script sees it: the program's exit code and its messages.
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

using testing::ProgramRun;
using testing::RunProgram;

const std::string kSource = LATCHKEY_SOURCE_DIR;

TEST(Playthrough, AWrongExpectationFailsWithExitOneNamingTheStep) {
    ProgramRun run = RunProgram("--content " + kSource + "/content --play " + kSource +
                                "/tests/fixtures/playthroughs/wrong-expectation.json");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("step 2 (expect) failed: expected \"Room/Door\" active, but it is inactive"),
              std::string::npos)
        << run.output;
}

TEST(Playthrough, TheDemoPassesAndWritesItsScreenshots) {
    engine::testing::TempFolder folder;
    std::filesystem::path shots = folder.path() / "shots";
    ProgramRun run = RunProgram("--content " + kSource + "/content --play " + kSource +
                                "/tests/playthroughs/demo.json " + "--screenshot-dir " + shots.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots / "02-start.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "11-door-open.png"));
}

TEST(Playthrough, ABrokenScriptIsReportedWithItsFile) {
    engine::testing::TempFolder folder;
    std::filesystem::path script = folder.path() / "broken-script.json";
    {
        FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("{ \"steps\": [ { \"teleport\": true } ] }", f);
        std::fclose(f);
    }
    ProgramRun run =
        RunProgram("--content " + kSource + "/content --scene Scenes/Demo --play " + script.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("unknown step \"teleport\""), std::string::npos) << run.output;
}

// Scripts nested tens of thousands of levels deep (the steps list, or a step's value) stop before
// the game starts, naming the script and the depth limit, instead of overflowing the stack.
TEST(Playthrough, AScriptNestedBeyondTheDepthLimitIsRefusedNamingIt) {
    engine::testing::TempFolder folder;
    const std::string closed = std::string(30000, '[') + std::string(30000, ']');
    const std::string scripts[] = {
        "{ \"steps\": " + closed + " }",
        "{ \"steps\": [ { \"tap\": " + closed + " } ] }",
    };
    int index = 0;
    for (const std::string& text : scripts) {
        std::filesystem::path script = folder.path() / ("deep" + std::to_string(index++) + ".json");
        engine::testing::TempFolder::Write(script.string(), text);
        ProgramRun run =
            RunProgram("--content " + kSource + "/content --scene Scenes/Demo --play " + script.string());
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.output.find(script.string() +
                                  ": arrays and objects nested more than 256 levels deep (the limit)"),
                  std::string::npos)
            << run.output;
    }
}

// A scripted drag onto the lock drops there whether it rests before letting go (the default) or
// lets go on arrival; an offset that misses the lock cancels. A bad "holdFrames" or "offset"
// stops the run.
TEST(Playthrough, ADragDropsOnTheTargetItEndsOn) {
    engine::testing::TempFolder folder;
    struct Case {
        const char* dragOptions;
        const char* expectation;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {"", "active", 0, "2 steps passed"},
        {", \"holdFrames\": 3", "active", 0, "2 steps passed"},
        {", \"holdFrames\": 0", "active", 0, "2 steps passed"},
        {", \"offset\": [-300, 300]", "inactive", 0, "2 steps passed"},
        {", \"holdFrames\": -1", "active", 1, "\"holdFrames\" takes a whole number"},
        {", \"offset\": \"Lock\"", "active", 1, "\"offset\" must be pixels"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragOptions);
        std::filesystem::path script = folder.path() / ("drop" + std::to_string(index++) + ".json");
        FILE* f = std::fopen(script.c_str(), "w");
        std::fputs(
            (std::string(
                 "{ \"steps\": [ { \"drag\": { \"from\": \"Key\", \"to\": \"Lock\", \"seconds\": 0.1") +
             c.dragOptions + " } }, { \"expect\": { \"" + c.expectation + "\": \"Opened\" } } ] }")
                .c_str(),
            f);
        std::fclose(f);
        ProgramRun run =
            RunProgram("--content " + kSource + "/tests/fixtures/content --scene Scenes/DropTarget --play " +
                       script.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

// A script plays in the language it names; --lang on the command line wins; a code that names no
// language stops the run before it starts, naming the script's field.
TEST(Playthrough, AScriptSetsTheDeviceLanguageUnlessTheCommandLineDoes) {
    engine::testing::TempFolder folder;
    auto write = [&](const std::string& name, const std::string& lang, const std::string& expected) {
        std::filesystem::path script = folder.path() / name;
        FILE* f = std::fopen(script.c_str(), "w");
        std::fputs(("{ \"lang\": " + lang + ", \"steps\": [ { \"expect\": { \"language\": \"" + expected +
                    "\" } } ] }")
                       .c_str(),
                   f);
        std::fclose(f);
        return script.string();
    };
    struct Case {
        const char* lang;
        const char* expected;
        const char* commandLine;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {"\"zh-CN\"", "zh-CN", "", 0, "1 steps passed"},
        {"\"en\"", "en", "", 0, "1 steps passed"},
        {"\"zh-CN\"", "zh-CN", "--lang en", 1, "the language is English, not ChineseSimplified"},
        {"\"zh-CN\"", "en", "", 1, "the language is ChineseSimplified, not English"},
        {"\"klingon\"", "en", "", 1, "/lang: expected a language code"},
        {"7", "en", "", 1, "/lang: expected a language code"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.commandLine);
        std::string script = write("lang" + std::to_string(index++) + ".json", c.lang, c.expected);
        ProgramRun run = RunProgram("--content " + kSource + "/content --scene Scenes/Demo " + c.commandLine +
                                    " --play " + script);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

void WriteScript(const std::filesystem::path& file, const std::string& text) {
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// Numbers a script gives for time are turned into frame counts: one beyond what a step may spend
// stops the run, naming the step and the field, instead of overflowing an int (or, for the
// largest whole number, waiting no frames at all).
TEST(Playthrough, NumbersOutOfRangeStopTheRunNamingTheStepAndField) {
    engine::testing::TempFolder folder;
    struct Case {
        const char* step;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {R"({ "wait": 1e10 })", 1, "step 1 (wait) failed: \"wait\" takes seconds from 0 to 3600"},
        {R"({ "wait": -0.5 })", 1, "step 1 (wait) failed: \"wait\" takes seconds from 0 to 3600"},
        {R"({ "hold": { "at": [10, 10], "seconds": 1e308 } })", 1,
         "step 1 (hold) failed: \"seconds\" takes seconds from 0 to 3600"},
        {R"({ "hold": { "at": [10, 10], "seconds": 0.1, "screenshotAt": 1e308 } })", 1,
         "\"screenshotAt\" takes seconds from 0 to 3600"},
        {R"({ "drag": { "from": [10, 10], "to": [20, 20], "seconds": 1e308 } })", 1,
         "step 1 (drag) failed: \"seconds\" takes seconds"},
        {R"({ "drag": { "from": [10, 10], "to": [20, 20], "seconds": -1e308 } })", 1,
         "step 1 (drag) failed: \"seconds\" takes seconds"},
        {R"({ "drag": { "from": [10, 10], "to": [20, 20], "holdFrames": 3e9 } })", 1,
         "step 1 (drag) failed: \"holdFrames\" takes a whole number from 0 to 216000"},
        {R"({ "drag": { "from": [10, 10], "to": [20, 20], "holdFrames": 1.5 } })", 1,
         "\"holdFrames\" takes a whole number"},
        {R"({ "waitFrames": 9223372036854775807 })", 1,
         "step 1 (waitFrames) failed: \"waitFrames\" takes a whole number from 0 to 216000"},
        {R"({ "waitFrames": -1 })", 1, "\"waitFrames\" takes a whole number"},
        {R"({ "tap": [1e300, 10] })", 1, "step 1 (tap) failed: tap at"},
        {R"({ "wait": 0.5 })", 0, "1 steps passed"},
        {R"({ "waitFrames": 3 })", 0, "1 steps passed"},
        {R"({ "drag": { "from": [10, 10], "to": [20, 20], "seconds": 0, "holdFrames": 0 } })", 0,
         "1 steps passed"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::filesystem::path script = folder.path() / ("numbers" + std::to_string(index++) + ".json");
        WriteScript(script, std::string("{ \"steps\": [ ") + c.step + " ] }");
        ProgramRun run =
            RunProgram("--content " + kSource + "/content --scene Scenes/Demo --play " + script.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

// The script's name names its temporary data folder, which is removed after the run: a name that
// is not one plain folder name would play in (and remove) a folder elsewhere, so it is refused.
TEST(Playthrough, ANameThatIsNotAPlainFolderNameIsRefused) {
    engine::testing::TempFolder folder;
    int index = 0;
    for (const char* name : {"../../escape", "..", ".", "a/b", "a\\\\b", ""}) {
        SCOPED_TRACE(name);
        std::filesystem::path script = folder.path() / ("name" + std::to_string(index++) + ".json");
        WriteScript(script,
                    std::string("{ \"name\": \"") + name + "\", \"steps\": [ { \"waitFrames\": 1 } ] }");
        ProgramRun run =
            RunProgram("--content " + kSource + "/content --scene Scenes/Demo --play " + script.string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("/name: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("must be a plain name"), std::string::npos) << run.output;
    }
}

// A data or screenshot folder that cannot be made ends the run at once with its path named and
// exit code 1, not an uncaught exception.
TEST(Playthrough, AFolderThatCannotBeMadeIsNamedWithExitOne) {
    engine::testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "a-file";
    WriteScript(file, "not a folder");
    const std::filesystem::path script = folder.path() / "shot.json";
    WriteScript(script, R"({ "steps": [ { "screenshot": "start" } ] })");
    struct Case {
        std::string option;
        std::string output;
    };
    const Case cases[] = {
        {"--data-dir " + file.string(), "cannot create the data folder " + file.string()},
        {"--data-dir " + (file / "under").string(),
         "cannot create the data folder " + (file / "under").string()},
        {"--screenshot-dir " + file.string(), "cannot create the screenshot folder " + file.string()},
        {"--screenshot-dir " + (file / "under").string(),
         "cannot create the screenshot folder " + (file / "under").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ProgramRun run = RunProgram("--content " + kSource + "/content --scene Scenes/Demo " + c.option +
                                    " --play " + script.string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

// The progress a script brings along goes only into its own temporary folder: a folder given with
// --data-dir is played as it is, and the run says so rather than leaving a locked day unexplained.
TEST(Playthrough, SavedProgressNeverGoesIntoAGivenDataFolder) {
    engine::testing::TempFolder folder;
    const std::filesystem::path script = folder.path() / "saved.json";
    WriteScript(script, R"({ "saved": { "/marker.json": { "a": 1 } }, "steps": [ { "waitFrames": 1 } ] })");
    const std::filesystem::path data = folder.path() / "data";
    ProgramRun run = RunProgram("--content " + kSource + "/content --scene Scenes/Demo --data-dir " +
                                data.string() + " --play " + script.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "marker.json"));
    EXPECT_NE(run.output.find("saved progress (/saved) is left out: --data-dir " + data.string()),
              std::string::npos)
        << run.output;
}

// A seed step starts the random generator afresh; anything but a whole number from 0 to 2^53 stops
// the run, naming the step.
TEST(Playthrough, ASeedStepTakesAWholeNumber) {
    engine::testing::TempFolder folder;
    struct Case {
        const char* seed;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {"7", 0, "2 steps passed"},
        {"0", 0, "2 steps passed"},
        {"9007199254740992", 0, "2 steps passed"},
        {"-1", 1, "step 1 (seed) failed: \"seed\" takes a whole number from 0 to 2^53, not -1"},
        {"1e300", 1, "\"seed\" takes a whole number"},
        {"2.5", 1, "\"seed\" takes a whole number"},
        {"\"7\"", 1, "\"seed\" takes a whole number"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::filesystem::path script = folder.path() / ("seed" + std::to_string(index++) + ".json");
        WriteScript(script,
                    std::string("{ \"steps\": [ { \"seed\": ") + c.seed + " }, { \"waitFrames\": 1 } ] }");
        ProgramRun run =
            RunProgram("--content " + kSource + "/content --scene Scenes/Demo --play " + script.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace app
