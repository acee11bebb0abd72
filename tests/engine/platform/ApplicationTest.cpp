// Application services: which links are opened and how they reach the opener, and where the
// persistent folder is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>

#include "engine/platform/Application.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Each row goes through both the yes/no check and the command builder, so the two cannot come to
// disagree about a link.
TEST(OpenUrl, OnlyWebAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The rows pin down the rule: the scheme must start at the very first character, in either
    // case, be followed by "://" and have something after it. A control character such as a
    // newline or tab rejects the whole link. Store links are stricter than web links: a semicolon,
    // slash or percent sign in the id is refused, while a web link may contain spaces and shell
    // characters.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/game?id=3&ref=home", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.example.game", true},
        {"market://details?id=com.example_game.v2&referrer=menu", true},
        {"market://details?id=com.example;reboot", false},
        {"market://details?id=com/../../x", false},
        {"market://details?id=", false},
        {"market://details?id=com.example%20game", false},
        {"http://x; rm -rf /", true},  // odd but harmless: it is one argument, never a command
        {"https://x/$(reboot)`id`", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"market:details?id=x", false},
        {"httpx://example.com", false},
        {"http:example.com", false},
        {"http://", false},
        {"", false},
        {" http://example.com", false},
        {"-http://example.com", false},
        {"--help", false},
        {"http://example.com\n--version", false},
        {"http://a\tb", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.opened) << c.url;
        std::optional<std::vector<std::string>> argv = OpenUrlCommand(c.url);
        ASSERT_EQ(argv.has_value(), c.opened) << c.url;
        if (argv) {
            EXPECT_THAT(*argv, ElementsAre("xdg-open", c.url));
        }
    }
}

TEST(OpenUrl, TheApplicationHandsTheLinkToTheLauncherAsOneArgument) {
    World world;
    std::vector<std::vector<std::string>> launched;
    // Records the argument list in place of starting a program. The lambda holds a reference to
    // the local list, so it must not be called once this test has returned.
    world.engine().platform().SetLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });

    EXPECT_TRUE(Application::OpenURL("http://x; rm -rf /"));
    EXPECT_FALSE(Application::OpenURL("file:///home"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));

    // A fatal check, because the next line reads the first element. The count of one also shows
    // that neither refused link got as far as the launcher.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_THAT(launched[0], ElementsAre("xdg-open", "http://x; rm -rf /"));
    // A refused link is not dropped silently: the warning has to name it.
    EXPECT_TRUE(world.log().Contains("file:///home", LogLevel::Warning));
    EXPECT_TRUE(world.log().Contains("javascript:alert(1)", LogLevel::Warning));
}

TEST(OpenUrl, SpawnRunsTheProgramWithTheArgumentsUntouched) {
    // Joined into a shell command this would run `test a`, then `exit 3`; spawned directly, `test`
    // gets three arguments and compares two equal strings.
    std::string error;
    int pid = SpawnProcess({"test", "a; exit 3", "=", "a; exit 3"}, &error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    // Waits for the child to end and reaps it. The status is only filled in when the returned id
    // matches, hence the fatal check.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit code has meaning only after a normal exit, so that is tested first. Zero is how
    // `test` reports that the strings are equal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A program that cannot be found must fail in the spawn call itself, with -1 and its name in
    // the error text, not later as a child's exit code.
    EXPECT_EQ(SpawnProcess({"latchkey-no-such-program"}, &error), -1);
    EXPECT_NE(error.find("latchkey-no-such-program"), std::string::npos);
}

TEST(PersistentFolder, ComesFromTheXdgDataHomeElseTheHomeFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as not set and falls back to the home folder. With
    // neither variable there is no folder to offer, and the result is an empty path.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/xdg"}, {"HOME", "/home/pat"}}, "/data/xdg/latchkey"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/pat"}}, "/home/pat/.local/share/latchkey"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/pat"}}, "/home/pat/.local/share/latchkey"},
        {{{"HOME", "/home/pat"}}, "/home/pat/.local/share/latchkey"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // The lookup is passed in, so the test leaves the real environment alone. A missing
        // variable gives null while an empty one gives a pointer to "", which keeps those two rows
        // distinct. The pointers stay valid because the table outlives the call.
        std::string path = PlatformServices::DefaultPersistentDataPath([&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(path, c.expected);
    }
}

TEST(PersistentFolder, IsCreatedOnFirstUseWithoutATrailingSlash) {
    World world;
    EXPECT_EQ(Application::persistentDataPath(), world.dataDir().string());

    std::filesystem::path nested = world.dataDir() / "a" / "b";
    world.engine().platform().SetPersistentDataPath(nested.string() + "/");
    // Setting the path creates nothing. This check has to come before the next line, since reading
    // the path is what makes the folder.
    EXPECT_FALSE(std::filesystem::exists(nested));
    EXPECT_EQ(Application::persistentDataPath(), nested.string());
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

}  // namespace
}  // namespace engine::testing
