// The game's toast call through the native bridge reaches the desktop toast: the text shows over
// the game, is logged, and goes away by itself.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/core/VantorTool.h"
#include "plugins/DesktopPlugins.h"
#include "tests/support/World.h"

namespace {

TEST(DesktopToast, AToastShowsTheTextThenGoesAway) {
    engine::testing::World world;
    plugins::RegisterDesktopPlugins();
    VantorTool::ShowToast("视频还没准备好 · Not ready yet");
    world.Step();
    engine::GameObject* label = engine::GameObject::Find("Toast/Strip/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "视频还没准备好 · Not ready yet");
    EXPECT_TRUE(world.log().Contains("toast: 视频还没准备好"));
    world.StepSeconds(3.6);
    EXPECT_EQ(engine::GameObject::Find("Toast"), nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
