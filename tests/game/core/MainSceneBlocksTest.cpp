// The shipped main scene's data blocks that the code starts by name do what the screens rely on:
// the menu's volume reaches the background music (through the master volume, at the music's
// three tenths of it), and
// "ResetDataAndPopAll" clears the panels before the level select comes back after the last day.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Flowchart.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "game/levels/Level.h"
#include "game/levels/LevelSystem.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::testing::World;

class MainSceneBlocks : public ::testing::Test {
protected:
    MainSceneBlocks() {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        engine::LoadScene("Scenes/Main");
        world.Step();
        facade = GameFacade::Instance();
    }

    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& panel : UIManager::Instance().panelStack())
            names.push_back(panel->gameObject()->name());
        return names;
    }

    World world;
    GameFacade* facade = nullptr;
};

TEST_F(MainSceneBlocks, TheMenusVolumeReachesTheBackgroundMusic) {
    ASSERT_NE(facade, nullptr);
    facade->ChangeBGAC("Audios/win");
    UIManager::Instance().PushPanel(UIPanelType::CaiDan_Panel);
    auto* menu = GameObject::Find("UICanvas/CaiDan_Panel")->GetComponent<CaiDan_Panel>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->VolumeSlider);
    menu->VolumeSlider->set_value(0.5f);
    menu->OnVolumeChanged(true);
    world.Step();
    auto* music = GameObject::Find("BgAudio")->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(facade->DataFlowchart->GetFloatVariable("Volume"), 0.5f);
    EXPECT_FLOAT_EQ(facade->DataFlowchart->GetFloatVariable("BGVolume"), 0.15f);
    ASSERT_TRUE(music->isPlaying());
    ASSERT_FALSE(world.audio().volumeChanges().empty()) << world.audio().Summary();
    EXPECT_EQ(world.audio().volumeChanges().back().channel, "music");
    EXPECT_FLOAT_EQ(world.audio().volumeChanges().back().volume, 0.15f);  // what the player hears
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(MainSceneBlocks, NextAfterTheLastDayLeavesOnlyTheLevelSelect) {
    ASSERT_NE(facade, nullptr);
    // The last day is the one of the last day button, however many days ship.
    const int last = static_cast<int>(facade->levelSystem()->LevelGOList().size());
    auto level = facade->levelSystem()->FindLevelbyName("Day" + std::to_string(last));
    ASSERT_NE(level, nullptr);
    level->UnLock = true;
    facade->LoadLevel(level);
    world.Step();
    facade->ShowJieSuan_PanelInfo("win-day" + std::to_string(last) + "_win-null");
    world.Step();
    ASSERT_EQ(facade->GetCurrLevel()->Id, last);
    facade->LoadNextLevel();
    world.Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Level_Panel"});
}

}  // namespace
