// The program's command line: parsing, and the program itself run headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Screen.h"
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

// Runs the parser on a private copy of the arguments with the program name put in front, since the
// parser expects the layout of argv. An unset exitCode in the result means the program should go
// on and run; a set one means it should stop with that code, which may be zero.
ParseResult Parse(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "latchkey");
    // These take the text when the caller passes no string of its own, so the parser has somewhere
    // to write in either case.
    std::string o, e;
    return ParseCommandLine(args, out ? out : &o, err ? err : &e);
}

// ASSERT_FALSE on exitCode asks whether a code is present, not whether it is zero; a parse that
// ended with code 0 would fail here too.
TEST(CommandLine, ReadsTheOptions) {
    ParseResult r = Parse({"--headless", "--frames", "12", "--seed", "99"});
    ASSERT_FALSE(r.exitCode);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_EQ(r.options.seed, 99u);

    // The ends of the ranges are taken whole.
    r = Parse({"--frames", "0", "--seed", "18446744073709551615"});
    // 18446744073709551615 is 2^64 - 1. A parser going through a double would round it to 2^64, so
    // the exact comparison below also shows that the digits are read as an integer.
    ASSERT_FALSE(r.exitCode);
    EXPECT_EQ(r.options.frames, 0);
    EXPECT_EQ(r.options.seed, 18446744073709551615u);
    r = Parse({"--frames", "9223372036854775807", "--seed", "0"});
    ASSERT_FALSE(r.exitCode);
    EXPECT_EQ(r.options.frames, 9223372036854775807);
    EXPECT_EQ(r.options.seed, 0u);
}

TEST(CommandLine, ReadsTheDeviceSettings) {
    using engine::SystemLanguage;
    // Each row brings its own predicate, so one row can check a value while another checks that
    // optional settings stayed unset.
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const Options&)> holds;
    };
    // Both separators in a language code are covered, "zh-TW" and "zh_CN". The size after --window
    // is optional: in the row with "--seed", the next option must not be taken for a size, and its
    // 3 must still arrive as the seed.
    const Case cases[] = {
        {{"--data-dir", "/tmp/saves"}, [](const Options& o) { return o.dataDir == "/tmp/saves"; }},
        {{"--lang", "ja"}, [](const Options& o) { return o.language == SystemLanguage::Japanese; }},
        {{"--lang", "zh-TW"},
         [](const Options& o) { return o.language == SystemLanguage::ChineseTraditional; }},
        {{"--lang", "zh_CN"},
         [](const Options& o) { return o.language == SystemLanguage::ChineseSimplified; }},
        {{}, [](const Options& o) { return !o.language && !o.window && !o.screenSize && !o.safeArea; }},
        {{"--window"}, [](const Options& o) { return o.window && !o.screenSize; }},
        {{"--window", "--seed", "3"},
         [](const Options& o) { return o.window && !o.screenSize && o.seed == 3; }},
        {{"--window", "1080x1920"},
         [](const Options& o) {
             return o.window && o.screenSize == ScreenSize{1080, 1920};
         }},
        {{"--window=640x480"},
         [](const Options& o) {
             // Here the value sits in the same argument after an equals sign, instead of in the
             // next one.
             return o.screenSize == ScreenSize{640, 480};
         }},
        {{"--safe-area", "0,68,750,1200"},
         [](const Options& o) {
             return o.safeArea == engine::Rect{0, 68, 750, 1200};
         }},
        {{"--safe-area", "0.5,0,749.5,1334"},
         [](const Options& o) {
             // Halves are exact in binary floating point, so 0.5 and 749.5 can be compared with ==
             // without a tolerance.
             return o.safeArea == engine::Rect{0.5f, 0, 749.5f, 1334};
         }},
    };
    for (const Case& c : cases) {
        std::string err;
        ParseResult r = Parse(c.args, nullptr, &err);
        // The empty row needs its own label because args[0] and back() are undefined on an empty
        // vector. A row with one argument shows it twice, as in "--window --window".
        std::string shown = c.args.empty() ? "(none)" : c.args[0] + " " + c.args.back();
        // A row that fails to parse ends the whole test, while a predicate that does not hold is
        // reported and the loop goes on.
        ASSERT_FALSE(r.exitCode) << shown << ": " << err;
        EXPECT_TRUE(c.holds(r.options)) << shown;
    }
}

// Follows the settings past parsing: the options are applied to a live engine's platform and then
// read back through the static Application and Screen calls. The engine has to exist before the
// options are applied and stay alive while they are read.
TEST(CommandLine, DeviceSettingsReachTheEngine) {
    engine::testing::TempFolder folder;
    std::string dataDir = (folder.path() / "saves").string();
    ParseResult r = Parse(
        {"--data-dir", dataDir, "--lang", "ko", "--window", "1080x1920", "--safe-area", "0,90,1080,1740"});
    ASSERT_FALSE(r.exitCode);
    engine::Engine engine;
    ApplyPlatformOptions(r.options, engine.platform());
    EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::Korean);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as further macro arguments.
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 90, 1080, 1740}));
    EXPECT_EQ(engine::Application::persistentDataPath(), dataDir);
}

// Both options set exitCode to zero, which sets them apart from a normal parse (no code) and from
// bad input (a nonzero code).
TEST(CommandLine, HelpAndVersionExitAtOnceWithZero) {
    std::string out;
    ParseResult help = Parse({"--help"}, &out);
    ASSERT_TRUE(help.exitCode);
    EXPECT_EQ(*help.exitCode, 0);
    EXPECT_NE(out.find("--frames"), std::string::npos);

    // Emptied so that text left from --help cannot satisfy the search for the version line.
    out.clear();
    ParseResult version = Parse({"--version"}, &out);
    ASSERT_TRUE(version.exitCode);
    EXPECT_EQ(*version.exitCode, 0);
    EXPECT_NE(out.find("latchkey "), std::string::npos);
}

// Each row must stop the parse with a nonzero code and an error text containing the given mention.
// The mention is looked for as a substring, so a row may give just the start of a longer message.
TEST(CommandLine, BadInputIsAnErrorNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string mention;
    };
    // Out-of-range numbers name the range in a few digits, not a double's 309.
    const std::string frameRange = "--frames: not a whole number of frames from 0 to 9223372036854775807";
    const std::string seedRange = "--seed: not a whole number from 0 to 18446744073709551615";
    // Several rows sit just outside a limit: 18446744073709551616 is one above the largest seed,
    // and "0x1334" is a width of zero, not a hexadecimal number. The "-1" row for --frames also
    // requires the rejected value after the range. Case is spelled out in each row so that the
    // loop can deduce the list's type.
    for (const Case& c : {Case{{"--frames", "many"}, frameRange},
                          Case{{"--frames", "-3"}, frameRange},
                          Case{{"--frames", "-1"}, frameRange + ": -1"},
                          Case{{"--frames", "99999999999999999999999"}, frameRange},
                          Case{{"--frames", "1e30"}, frameRange},
                          Case{{"--frames", "1.5"}, frameRange},
                          Case{{"--seed", "-1"}, seedRange},
                          Case{{"--seed", "18446744073709551616"}, seedRange},
                          Case{{"--seed", "1.5"}, seedRange},
                          Case{{"--data-dir", ""}, "--data-dir: an empty folder name"},
                          Case{{"--no-such-flag"}, "--no-such-flag"},
                          Case{{"--content", "/no/such/folder"}, "/no/such/folder"},
                          Case{{"--lang", "klingon"}, "--lang"},
                          Case{{"--lang", ""}, "--lang"},
                          Case{{"--window", "750"}, "--window"},
                          Case{{"--window", "750x"}, "--window"},
                          Case{{"--window", "x1334"}, "--window"},
                          Case{{"--window", "0x1334"}, "--window"},
                          Case{{"--window", "750x1334x2"}, "--window"},
                          Case{{"--window", "+750x1334"}, "--window"},
                          Case{{"--window", "750X1334"}, "--window"},
                          Case{{"--window", "750x 1334"}, "--window"},
                          Case{{"--window", "99999x99999"}, "--window"},
                          Case{{"--headless", "--window"}, "--window"},
                          Case{{"--safe-area", "0,0,750"}, "--safe-area"},
                          Case{{"--safe-area", "0,0,750,1334,1"}, "--safe-area"},
                          Case{{"--safe-area", "0,0,750,x"}, "--safe-area"},
                          Case{{"--safe-area", "0,0,0,1334"}, "--safe-area"},
                          Case{{"--safe-area", "-1,0,750,1334"}, "--safe-area"},
                          Case{{"--safe-area", "0,0,nan,1334"}, "--safe-area"},
                          Case{{"--safe-area", "0,,750,1334"}, "--safe-area"}}) {
        std::string err;
        ParseResult r = Parse(c.args, nullptr, &err);
        // This has to be an ASSERT, because the next line dereferences exitCode.
        ASSERT_TRUE(r.exitCode) << c.args[0] << " " << c.args.back();
        EXPECT_NE(*r.exitCode, 0);
        EXPECT_NE(err.find(c.mention), std::string::npos) << err;
    }
}

TEST(Program, RunsHeadlessForTheGivenFramesAndExitsZero) {
    std::string command = std::string(LATCHKEY_PROGRAM) + " --headless --frames 30 --seed 7";
    // std::system returns the shell's wait status rather than the plain exit code; on POSIX, zero
    // still means that the program ran and exited with 0.
    EXPECT_EQ(std::system(command.c_str()), 0);
    engine::testing::TempFolder folder;
    // Appends to the first command, so the second run keeps the same frames and seed and adds the
    // device settings on top.
    command += " --lang ja --data-dir " + folder.path().string() + " --safe-area 0,60,750,1274";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// Without a display the run that needs a window says so and how to run headless, at once and with a
// failing exit code; a time limit turns "runs headless forever in silence" into a failure here.
TEST(Program, WithoutADisplayARunThatNeedsAWindowSaysSoAndExits1) {
    // Placed in front of the program's command. env -u removes the variables through which a
    // display or video driver would be found, and timeout exits with 124 when it has to kill the
    // run, which cannot be mistaken for the expected 1.
    const std::string noDisplay = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        std::string args;
        std::vector<std::string> says;
    };
    // The first row passes no options at all: a plain start needs a window as well, and its
    // message must point to both ways of running without one.
    const Case cases[] = {
        {"", {"no display was found", "--headless", "--play"}},
        {"--window", {"--window needs a display", "--headless", "xvfb-run"}},
        {"--window 750x1334 --frames 5", {"--window needs a display"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("latchkey " + c.args);
        testing::ProgramRun run = testing::RunProgram(c.args, noDisplay);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        for (const std::string& text : c.says)
            EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
    }
    // Headless runs and playthroughs need none.
    EXPECT_EQ(testing::RunProgram("--headless --frames 3", noDisplay).exitCode, 0);
}

// A panel table entry that names no panel: the run names that entry, not the panel's object, and
// ends with exit code 1 at start instead of drawing empty frames.
TEST(Program, ABadPanelTableStopsTheStartUpNamingTheEntry) {
    namespace fs = std::filesystem;
    // The content is copied because the test edits it, which leaves the source tree untouched; the
    // second folder keeps the run's data apart from the user's.
    engine::testing::TempFolder content, data;
    fs::copy(fs::path(LATCHKEY_SOURCE_DIR) / "content", content.path(), fs::copy_options::recursive);
    const fs::path table = content.path() / "Jsons/UIPanelType.json";
    std::string text;
    {
        // The inner scope closes the reader before the same file is opened for writing further
        // down.
        std::ifstream in(table);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string entry = "\"CaiDan_Panel\"";
    // Without this check a missing entry would hand npos to replace, which throws
    // std::out_of_range.
    ASSERT_NE(text.find(entry), std::string::npos);
    // Drops the last letter, turning "CaiDan_Panel" into "CaiDan_Pane". The search includes the
    // quotes, so a longer name containing this one does not match, and just the first occurrence
    // changes.
    text.replace(text.find(entry), entry.size(), "\"CaiDan_Pane\"");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(table) << text;

    // The large frame count keeps a run that wrongly carries on from ending quickly, and the time
    // limit bounds it.
    testing::ProgramRun run =
        testing::RunProgram("--headless --frames 100000 --content " + content.path().string() +
                                " --data-dir " + data.path().string(),
                            "timeout 60");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("start-up stops: the panel CaiDan_Panel cannot be shown"), std::string::npos)
        << run.output;
    // The message must quote the misspelled value from the table, while the check above looks for
    // the panel that could not be shown.
    EXPECT_NE(run.output.find("panelTypeString: \"CaiDan_Pane\" names no UIPanelType value"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("missing from the scene"), std::string::npos) << run.output;
}

// The boot scene shows nothing of its own: when the main scene it loads cannot be read, the run
// says so and ends with exit code 1 instead of drawing an empty screen and exiting 0.
TEST(Program, AMainSceneThatCannotBeLoadedStopsTheStartWithExitCode1) {
    namespace fs = std::filesystem;
    // Both cases share one copy of the content, and only the main scene's file is replaced between
    // them.
    engine::testing::TempFolder content;
    fs::copy(fs::path(LATCHKEY_SOURCE_DIR) / "content", content.path(), fs::copy_options::recursive);
    const fs::path main = content.path() / "Scenes/Main.prefab.json";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(const fs::path& main);
        const char* says;
    };
    // The two rows fail at different points: the first file is found but does not parse, while in
    // the second a folder stands where the file should be, so the scene counts as not found.
    const Case cases[] = {
        {"not JSON", [](const fs::path& f) { std::ofstream(f) << "[ {"; },
         "nothing to show: the scene \"Scenes/Main\" did not load"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "scene \"Scenes/Main\" not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever is at the path, file or folder, before spoiling it. The second case
        // depends on this, since create_directories cannot make a folder where the first case left
        // a file.
        fs::remove_all(main);
        c.spoil(main);
        // A new data folder for each case keeps one run's saved files from reaching the next.
        engine::testing::TempFolder data;
        testing::ProgramRun run =
            testing::RunProgram("--headless --frames 100000 --content " + content.path().string() +
                                    " --data-dir " + data.path().string(),
                                "timeout 60");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace app
