// The game in a real window under a virtual display: the window shows the demo scene's sprites and
// a line of Chinese and Latin text (read back from the window itself).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Bitmap.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(Window, ShowsTheDemoSceneUnderAVirtualDisplay) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    namespace fs = std::filesystem;
    const std::string source = LATCHKEY_SOURCE_DIR;
    engine::testing::TempFolder folder;
    fs::path shots = folder.path();
    // The X and D-Bus client libraries keep a few allocations until exit; they are not ours.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' " +
                          std::string(LATCHKEY_PROGRAM) + " --window 375x667 --content " + source +
                          "/content --play " + source +
                          "/tests/fixtures/playthroughs/window.json --screenshot-dir " + shots.string() +
                          " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::string error;
    auto shot = engine::Bitmap::LoadPng((shots / "02-window.png").string(), &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), 375);
    EXPECT_EQ(shot->height(), 667);
    // The banner (a cream panel at the top) holds dark title ink; the key is a yellow disc.
    int cream = 0, ink = 0, yellow = 0;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            engine::Pixel p = shot->Get(x, y);
            bool inBanner = y > 25 && y < 90 && x > 40 && x < 335;
            if (inBanner && p.r > 230 && p.g > 220 && p.b > 200) ++cream;
            if (inBanner && p.r < 100 && p.g < 90) ++ink;
            if (p.r > 220 && p.g > 160 && p.b < 90) ++yellow;
        }
    }
    EXPECT_GT(cream, 5000);
    EXPECT_GT(ink, 150);
    EXPECT_GT(yellow, 500);
}

// The default window is the game's screen (750 x 1334), taller than this virtual display: it opens
// shrunk to fit, with the screen's shape.
TEST(Window, ALargerThanTheDisplayWindowIsShrunkKeepingItsShape) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    const std::string source = LATCHKEY_SOURCE_DIR;
    engine::testing::TempFolder folder;
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' " +
                          std::string(LATCHKEY_PROGRAM) + " --window --content " + source +
                          "/content --play " + source +
                          "/tests/fixtures/playthroughs/window.json --screenshot-dir " +
                          folder.path().string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    auto shot = engine::Bitmap::LoadPng((folder.path() / "02-window.png").string(), &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_LE(shot->height(), 768);
    EXPECT_GT(shot->height(), 600) << "shrunk only as far as the display needs";
    EXPECT_NEAR(static_cast<double>(shot->width()) / shot->height(), 750.0 / 1334.0, 0.01);
}

}  // namespace
}  // namespace app
