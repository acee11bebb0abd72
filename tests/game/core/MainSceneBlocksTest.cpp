// The shipped main scene's data blocks that the code starts by name do what the screens rely on:
// the menu's volume reaches the background music (through the master volume, at the music's
// three tenths of it), and
// "ResetDataAndPopAll" clears the panels, the result's ad and the cover layers before the level
// select comes back after the last day; and the scene's ways back (the menu's home button, the
// level select's back arrow) lead to the home screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/levels/Level.h"
#include "game/levels/LevelSystem.h"
#include "game/sdk/ZvSdk.h"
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

// Whichever day ships last: the level select it leads to takes taps again.
TEST_F(MainSceneBlocks, NextAfterTheLastDayLeavesALevelSelectThatTakesTaps) {
    ASSERT_NE(facade, nullptr);
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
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
    world.TapObject("UICanvas/JieSuan_Panel/Frame/NextStage_Bt");
    world.Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Level_Panel"});
    EXPECT_FALSE(facade->ZZ->activeSelf());
    EXPECT_FALSE(facade->UiZZ->activeSelf());
    EXPECT_EQ(ZvSdk::Instance()->adRequests().back(), "HideCubeAd");
    EXPECT_TRUE(world.audio().PlaysOf("anniu_duang").size() >= 1) << "the next button clicks";

    world.TapObject("UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day1");
    world.Step();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
}

TEST_F(MainSceneBlocks, ALockedDayShakesAndSaysSoAndAnOpenOneClicks) {
    ASSERT_NE(facade, nullptr);
    world.TapObject("UICanvas/Home_Panel/Start_Bt");
    world.Step();
    engine::Transform* day2 =
        GameObject::Find("UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day2")->transform();
    const engine::Vec3 rest = day2->localPosition();
    world.audio().Clear();
    world.TapObject("UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day2");
    world.Step(4);
    EXPECT_EQ(world.audio().PlaysOf("locked").size(), 1u);
    EXPECT_GT(std::abs(day2->localPosition().x - rest.x), 1.0f) << "the card shakes";
    world.TapObject("UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day2");  // again, mid-shake
    world.StepSeconds(1.0);
    EXPECT_EQ(world.audio().PlaysOf("locked").size(), 2u);
    EXPECT_NEAR(day2->localPosition().x, rest.x, 1e-3f) << "and comes back to its place";
    EXPECT_EQ(Stack(), std::vector<std::string>{"Level_Panel"});

    world.TapObject("UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day1");
    world.Step();
    EXPECT_EQ(world.audio().PlaysOf("anniu_duang").size(), 1u);
    EXPECT_EQ(Stack().back(), "XinShouJiaoCheng_Panel");
}

TEST_F(MainSceneBlocks, TheMenusHomeLeavesTheDayUnfinishedWithAnEmptyInventory) {
    ASSERT_NE(facade, nullptr);
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
    facade->LoadLevel(facade->levelSystem()->Levels().front());
    world.Step();
    facade->StoreItem("2");
    world.Step();
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    ASSERT_NE(inventory, nullptr);
    auto heldItems = [&] {
        int held = 0;
        for (const auto& slot : inventory->FindAllSlots()) held += slot && slot->Stack() ? 1 : 0;
        return held;
    };
    ASSERT_EQ(heldItems(), 1);

    world.TapObject("UICanvas/Top_Panel/Bar/Menu_Bt");
    world.Step();
    ASSERT_EQ(Stack().back(), "CaiDan_Panel");
    world.TapObject("UICanvas/CaiDan_Panel/Panel/Home_Bt");
    world.Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home_Panel"});
    EXPECT_FALSE(facade->levelSystem()->CurrLevel_Go);
    EXPECT_EQ(GameObject::Find("Day1"), nullptr);
    EXPECT_EQ(heldItems(), 0);
    EXPECT_FALSE(facade->ZZ->activeSelf());
    EXPECT_FALSE(facade->levelSystem()->Levels().front()->Pass);

    // On the home screen the menu has no home button to offer.
    world.TapObject("UICanvas/Home_Panel/Menu_Bt");
    world.Step();
    ASSERT_EQ(Stack().back(), "CaiDan_Panel");
    EXPECT_FALSE(GameObject::Find("UICanvas")
                     ->transform()
                     ->Find("CaiDan_Panel/Panel/Home_Bt")
                     ->gameObject()
                     ->activeSelf());
    world.TapObject("UICanvas/CaiDan_Panel/Panel/Close_Bt");
    world.Step();

    // The level select's back arrow leads home as well.
    world.TapObject("UICanvas/Home_Panel/Start_Bt");
    world.Step();
    ASSERT_EQ(Stack(), std::vector<std::string>{"Level_Panel"});
    world.TapObject("UICanvas/Level_Panel/Back_Bt");
    world.Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home_Panel"});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
