// The facade's start-up on the shipped main scene: preference defaults on the first run only, the
// registration pass leaving only the home panel shown, test mode's level screen set, the deferred
// achievement initialisation, and Instance() finding a new facade after the old one is gone.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/achievements/AchievementSystem.h"
#include "game/core/BasePanel.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UIPanelType.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "tests/support/World.h"

namespace {

using engine::Prefs;
using engine::testing::World;

// Leaves loading the scene to each test, because several of them act between LoadMain() and the
// first world.Step(). The facade starts on that step, so a flag set or a panel destroyed before it
// is what start-up meets. The member world is built before the constructor body, so the game types
// and the content root are set while a world exists.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
    }
    // Loads the main scene; the facade starts on the first frame.
    GameFacade* LoadMain() {
        engine::LoadScene("Scenes/Main");
        return GameFacade::Instance();
    }
    // Names run from the bottom of the stack to the top, so the last entry is the panel on top.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& panel : UIManager::Instance().panelStack())
            names.push_back(panel->gameObject()->name());
        return names;
    }
    // The panel's object may be inactive (the home panel deactivates itself when it exits).
    static float Alpha(const char* panel) {
        // Goes through the canvas's transform so that an inactive child can be reached. The
        // canvas, the panel and its CanvasGroup must all exist, as none of the lookups is checked.
        engine::Transform* object = engine::GameObject::Find("UICanvas")->transform()->Find(panel);
        return object->GetComponent<engine::CanvasGroup>()->alpha;
    }

    World world;
};

TEST_F(StartUpTest, EndsOnTheHomePanelWithEveryOtherPanelHidden) {
    GameFacade* facade = LoadMain();
    ASSERT_NE(facade, nullptr);
    world.Step();
    EXPECT_TRUE(facade->startedUp());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home_Panel"});
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(Alpha("Home_Panel"), 1.0f);
    // These ten and Home_Panel make up the eleven panels of the shipped table. Being hidden is
    // judged by the alpha of the panel's CanvasGroup, not by whether its object is active.
    for (const char* hidden :
         {"Level_Panel", "Achievement_Panel", "ItemInventoryTab_Panel", "TiShi_Mall_Panel", "CaiDan_Panel",
          "AD_Panel", "Top_Panel", "JieSuan_Panel", "GetItem_Panel", "XinShouJiaoCheng_Panel"}) {
        SCOPED_TRACE(hidden);
        EXPECT_EQ(Alpha(hidden), 0.0f);
    }
    EXPECT_NE(facade->TopPanel(), nullptr);
    EXPECT_NE(facade->AdPanel(), nullptr);
    EXPECT_NE(facade->LevelPanel(), nullptr);
    EXPECT_NE(facade->AchievementPanel(), nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(StartUpTest, APanelMissingFromTheSceneStopsTheStartUpNamingItAndAsksForExitCode1) {
    GameFacade* facade = LoadMain();
    // Has to come before the first step: once start-up has run, the missing panel would no longer
    // be noticed by it.
    engine::Object::Destroy(
        engine::GameObject::Find("UICanvas")->transform()->Find("Top_Panel")->gameObject());
    world.Step();
    EXPECT_FALSE(facade->startedUp());
    // The quit is only requested, so the world is still there to be asked for the exit code and
    // the log.
    EXPECT_TRUE(world.engine().quitRequested());
    EXPECT_EQ(world.engine().exitCode(), 1);
    EXPECT_TRUE(
        world.log().Contains("start-up stops: the panel Top_Panel cannot be shown: no active object "
                             "\"Top_Panel\" in the scene",
                             engine::LogLevel::Error));
}

TEST_F(StartUpTest, PreferenceDefaultsAreWrittenOnlyWhenMissing) {
    LoadMain();
    world.Step();
    // The fallback of -1 differs from each default expected here, so a key that was never written
    // fails the test instead of passing as its default.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_Volume", -1), 1.0f);
    EXPECT_EQ(Prefs::GetInt("_FirstEnterLevel", -1), 0);
    EXPECT_EQ(Prefs::GetInt("_FirstPlayOpeningAni", -1), 0);

    // A later run: what the player changed stays.
    world.scene().Clear();
    // Set before the scene is loaded again, and each value differs from its default (1, 0 and 0),
    // so a start-up that wrote the defaults over them would show.
    Prefs::SetFloat("_Volume", 0.25f);
    Prefs::SetInt("_FirstEnterLevel", 1);
    Prefs::SetInt("_FirstPlayOpeningAni", 1);
    LoadMain();
    world.Step();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetInt("_FirstEnterLevel"), 1);
    EXPECT_EQ(Prefs::GetInt("_FirstPlayOpeningAni"), 1);
}

// The menu volume is a setting that lasts: the next start plays every sound at it (a scene's own
// source, a button's click, the music) and the menu's slider opens at it.
TEST_F(StartUpTest, TheMenuVolumeLastsAndEverySoundIsHeardAtIt) {
    GameFacade* facade = LoadMain();
    world.Step();
    UIManager::Instance().PushPanel(UIPanelType::CaiDan_Panel);
    auto* menu = engine::GameObject::Find("UICanvas/CaiDan_Panel")->GetComponent<CaiDan_Panel>();
    ASSERT_TRUE(menu && menu->VolumeSlider);
    EXPECT_FLOAT_EQ(menu->VolumeSlider->value(), 1.0f);
    // Moves the slider without its change callback, so the volume is changed by the explicit
    // OnVolumeChanged(true) alone.
    menu->VolumeSlider->SetValueWithoutNotify(0.4f);
    menu->OnVolumeChanged(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_Volume"), 0.4f);

    // The next start: a fresh scene and an audio system at full volume until the game says otherwise.
    world.scene().Clear();
    // Without this, the 0.4 set through the menu could still be in force, and the checks below
    // could pass even if start-up never read the preference.
    engine::AudioSystem::Current().set_masterVolume(1);
    facade = LoadMain();
    world.Step();
    // Drops whatever start-up played, so that LastPlay() can only return a sound made from here
    // on.
    world.audio().Clear();
    auto* door = engine::GameObject::Create("Door")->AddComponent<engine::AudioSource>();
    door->set_playOnAwake(false);
    door->set_clip(
        std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", "Audios/win")));
    door->set_volume(0.5f);
    door->Play();
    // The source's own volume times the saved menu volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.2f) << world.audio().Summary();
    UIManager::Instance().PushPanel(UIPanelType::CaiDan_Panel);
    // The earlier menu pointer belonged to the cleared scene, so the panel is looked up again.
    menu = engine::GameObject::Find("UICanvas/CaiDan_Panel")->GetComponent<CaiDan_Panel>();
    EXPECT_FLOAT_EQ(menu->VolumeSlider->value(), 0.4f);
    facade->PlaySoundEffect(
        std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", "Audios/anniu_duang")));
    ASSERT_NE(world.audio().LastPlay(), nullptr);
    EXPECT_EQ(world.audio().LastPlay()->channel, "effects");
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.4f);
    facade->ChangeBGAC("Audios/win");
    EXPECT_EQ(world.audio().LastPlay()->channel, "music");
    // Music plays at 0.3 of the menu volume, so at 0.4 it is heard at 0.12, while the click above
    // gets the full 0.4.
    EXPECT_FLOAT_EQ(world.audio().LastPlay()->volume, 0.3f * 0.4f);
}

TEST_F(StartUpTest, TestModeShowsTheLevelScreenSetAndNamesAMissingLevel) {
    GameFacade* facade = LoadMain();
    facade->IsTest = true;  // set before the facade starts, as the scene would
    world.Step();
    // Order matters: the item tab comes last, on top of the ad panel and the top bar.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"AD_Panel", "Top_Panel", "ItemInventoryTab_Panel"}));
    EXPECT_EQ(Alpha("Home_Panel"), 0.0f);
    ASSERT_TRUE(facade->DataFlowchart);
    EXPECT_TRUE(facade->DataFlowchart->GetBooleanVariable("IsTest"));
    EXPECT_TRUE(facade->rMove && facade->r2Move && facade->lMove);
    EXPECT_TRUE(world.log().Contains("tagged \"Level\"", engine::LogLevel::Error));
}

TEST_F(StartUpTest, TheAchievementSystemInitialisesAFifthOfASecondLater) {
    GameFacade* facade = LoadMain();
    world.Step();
    ASSERT_NE(facade->achievementSystem(), nullptr);
    EXPECT_TRUE(facade->achievementSystem()->Cards().empty());
    // Stays short of the 0.2 seconds. The 0.15 that follow bring the total to at least 0.25, past
    // the delay, so the cards appear between the two checks.
    world.StepSeconds(0.1);
    EXPECT_TRUE(facade->achievementSystem()->Cards().empty());
    world.StepSeconds(0.15);
    EXPECT_FALSE(facade->achievementSystem()->Cards().empty());
    EXPECT_TRUE(std::filesystem::exists(world.dataDir() / "Card.json"));
}

TEST_F(StartUpTest, InstanceLooksTheFacadeUpAgainAfterItsObjectIsDestroyed) {
    GameFacade* first = LoadMain();
    world.Step();
    engine::Object::Destroy(engine::GameObject::Find("UICanvas"));
    world.Step();
    // The lookup has to give null here, not the pointer to the destroyed facade, and it logs an
    // error that names UICanvas.
    EXPECT_EQ(GameFacade::Instance(), nullptr);
    EXPECT_TRUE(world.log().Contains("UICanvas", engine::LogLevel::Error));
    GameFacade* second = LoadMain();
    ASSERT_NE(second, nullptr);
    // The new facade is compared with what LoadMain() returned and not with first, because a new
    // object may be given the address of a destroyed one.
    EXPECT_EQ(GameFacade::Instance(), second);
    (void)first;
}

TEST_F(StartUpTest, TheBootSceneLoadsTheMainScene) {
    engine::LoadScene("Scenes/Boot");
    world.Step(3);
    EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home_Panel"});
}

}  // namespace
