// The program's command line: parsing, and the program itself run headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"

namespace app {
namespace {

ParseResult Parse(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "latchkey");
    std::string o, e;
    return ParseCommandLine(args, out ? out : &o, err ? err : &e);
}

TEST(CommandLine, ReadsTheOptions) {
    ParseResult r = Parse({"--headless", "--frames", "12", "--seed", "99"});
    ASSERT_FALSE(r.exitCode);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_EQ(r.options.seed, 99u);
}

TEST(CommandLine, HelpAndVersionExitAtOnceWithZero) {
    std::string out;
    ParseResult help = Parse({"--help"}, &out);
    ASSERT_TRUE(help.exitCode);
    EXPECT_EQ(*help.exitCode, 0);
    EXPECT_NE(out.find("--frames"), std::string::npos);

    out.clear();
    ParseResult version = Parse({"--version"}, &out);
    ASSERT_TRUE(version.exitCode);
    EXPECT_EQ(*version.exitCode, 0);
    EXPECT_NE(out.find("latchkey "), std::string::npos);
}

TEST(CommandLine, BadInputIsAnErrorNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string mention;
    };
    for (const Case& c : {Case{{"--frames", "many"}, "--frames"}, Case{{"--frames", "-3"}, "--frames"},
                          Case{{"--no-such-flag"}, "--no-such-flag"},
                          Case{{"--content", "/no/such/folder"}, "/no/such/folder"}}) {
        std::string err;
        ParseResult r = Parse(c.args, nullptr, &err);
        ASSERT_TRUE(r.exitCode) << c.args[0];
        EXPECT_NE(*r.exitCode, 0);
        EXPECT_NE(err.find(c.mention), std::string::npos) << err;
    }
}

TEST(Program, RunsHeadlessForTheGivenFramesAndExitsZero) {
    std::string command = std::string(LATCHKEY_PROGRAM) + " --headless --frames 30 --seed 7";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace app
