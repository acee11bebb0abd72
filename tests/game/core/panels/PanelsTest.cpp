// The home, menu, top bar and tutorial panels in the built scene, and test mode's ad silence.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Messages.h"
#include "tests/game/core/panels/ScreensWorld.h"

namespace {

using engine::SystemLanguage;
using screens_test::ScreensWorld;

// Both Chinese variants share one text, and Japanese stands for the languages without a text of
// their own, which get the English form.
TEST(TopPanel, TheDayTextFollowsTheLanguage) {
    for (auto [language, text] :
         {std::pair{SystemLanguage::ChineseSimplified, "第 12 天"},
          std::pair{SystemLanguage::ChineseTraditional, "第 12 天"},
          std::pair{SystemLanguage::English, "12 DAY"}, std::pair{SystemLanguage::Japanese, "12 DAY"}}) {
        ScreensWorld w(language);
        w.top->ShowLevelNum_Text("12");
        EXPECT_EQ(w.top->LevelNum_Text->text, text);
        EXPECT_TRUE(w.top->LevelNum_Text->gameObject()->activeSelf());
        EXPECT_FALSE(w.top->Zhong_Img->gameObject()->activeSelf());
    }
}

TEST(TopPanel, ALevelSetsArrowsCameraAndScreenVariables) {
    ScreensWorld w;
    // Marks the tutorial as seen. Otherwise this first level entry would put the tutorial panel on
    // top of the level screens.
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
    w.Day(2)->UnLock = true;
    w.facade->LoadLevel(w.Day(2));  // three screens, full layout, starting in the middle
    EXPECT_EQ(engine::Camera::main()->transform()->position(), (engine::Vec3{8.55f, -0.5f, -10}));
    EXPECT_TRUE(w.top->LMove_Bt->gameObject()->activeSelf());
    EXPECT_TRUE(w.top->RMove_Bt->gameObject()->activeSelf());
    EXPECT_EQ(w.data->GetIntegerVariable("CurrScreenType"), 4);
    // Screens count from 1, so the middle one of three is 2, and in this layout its camera stop is
    // x = 8.55.
    EXPECT_EQ(w.data->GetIntegerVariable("CurrScreen"), 2);
    EXPECT_EQ(w.top->LevelNum_Text->text, "2 DAY");
}

TEST(TopPanel, CameraStopsAndArrowsFollowTheSizeTypeAndStartScreen) {
    struct Case {
        int sizeType, initScreen;
        float cameraX;  // the camera starts at (-3, -0.5, -10): a value of -3 means "not moved"
        const char* arrows;
    };
    // Type 0 has one stop at 0, whatever the screen. Types 1 and 3 space their stops 7.5 apart,
    // types 2 and 4 8.55 apart, so type 4 on screen 3 is at 2 * 8.55 = 17.1. An arrow shows only
    // where there is a neighbour on that side. A screen beyond the type's range, as in {1, 3} or
    // {4, 5}, or the unknown type 7 leaves the camera where it was and shows no arrow.
    const Case cases[] = {
        {0, 1, 0, ""},      {0, 2, 0, ""},  {1, 1, 0, "R"},     {1, 2, 7.5f, "L"}, {2, 2, 8.55f, "L"},
        {1, 3, -3, ""},     {3, 1, 0, "R"}, {3, 2, 7.5f, "LR"}, {3, 3, 15, "L"},   {4, 2, 8.55f, "LR"},
        {4, 3, 17.1f, "L"}, {4, 5, -3, ""}, {7, 1, -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SizeType " << c.sizeType << ", InitScreen " << c.initScreen);
        // A new world for each case, so that arrows and variables from the previous row cannot
        // carry over.
        ScreensWorld w;
        engine::Prefs::SetInt("_FirstEnterLevel", 1);
        engine::Camera::main()->transform()->set_position({-3, -0.5f, -10});
        auto level = w.Day(1);
        level->SizeType = c.sizeType;
        level->InitScreen = c.initScreen;
        w.facade->LoadLevel(level);
        EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().x, c.cameraX);
        std::string arrows;
        if (w.top->LMove_Bt->gameObject()->activeSelf()) arrows += "L";
        if (w.top->RMove_Bt->gameObject()->activeSelf()) arrows += "R";
        EXPECT_EQ(arrows, c.arrows);
        // Both variables take the level's values even where the camera did not move, as for type
        // 7.
        EXPECT_EQ(w.data->GetIntegerVariable("CurrScreenType"), c.sizeType);
        EXPECT_EQ(w.data->GetIntegerVariable("CurrScreen"), c.initScreen);
    }
}

TEST(CaiDanPanel, DraggingTheSliderSetsBothVolumesAndStartsTheBlockOnce) {
    ScreensWorld w;
    engine::Block* changed = w.data->FindBlock("Volume_Changed");
    w.menu->VolumeSlider->set_value(0.5f);  // from code: ignored
    // With false the call must have no effect: the variable stays at 1, the block does not run and
    // 0.5 is not saved, although the slider already stands at 0.5.
    w.menu->OnVolumeChanged(false);
    EXPECT_FLOAT_EQ(w.data->GetFloatVariable("Volume"), 1.0f);
    EXPECT_EQ(changed->executionCount(), 0);
    EXPECT_NE(engine::Prefs::GetFloat("_Volume", -1), 0.5f);
    w.world.Step();
    w.menu->OnVolumeChanged(true);
    EXPECT_FLOAT_EQ(w.data->GetFloatVariable("Volume"), 0.5f);
    // The music variable is 0.3 of the slider: 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(w.data->GetFloatVariable("BGVolume"), 0.15f);
    // One drag sets two volume variables but may start the block only once.
    EXPECT_EQ(changed->executionCount(), 1);
    // The setting lasts and every sound follows it; the menu opens at it again.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("_Volume"), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().masterVolume(), 0.5f);
    // Moves the slider away from the saved 0.5 first, so that only OnEnter() can bring it back.
    w.menu->VolumeSlider->SetValueWithoutNotify(1.0f);
    w.menu->OnEnter();
    EXPECT_FLOAT_EQ(w.menu->VolumeSlider->value(), 0.5f);
}

TEST(CaiDanPanel, TheWorldCoverStaysUpWhileTheMenuIsOpen) {
    ScreensWorld w;
    UIManager::Instance().PushPanel(UIPanelType::CaiDan_Panel);
    EXPECT_TRUE(w.facade->ZZ->activeSelf());
    // Popping the tutorial calls its OnExit before the menu's OnResume, so the menu, which is told
    // last, can have the cover up again.
    UIManager::Instance().PushPanel(UIPanelType::XinShouJiaoCheng_Panel);
    UIManager::Instance().PopPanel();  // the tutorial lowers the cover on its way out
    EXPECT_TRUE(w.facade->ZZ->activeSelf());
    UIManager::Instance().PopPanel();
    EXPECT_FALSE(w.facade->ZZ->activeSelf());
}

TEST(HomePanel, TheStartButtonOpensTheLevelSelectUnlessTheOpeningIsDue) {
    struct Case {
        int opening;           // "_FirstPlayOpeningAni"
        bool sceneHasOpening;  // the home panel's OpeningAni is set
        bool staysHome;
    };
    // Without an opening animation nothing would ever take the screen over: the button works.
    for (Case c : {Case{0, true, false}, Case{1, true, true}, Case{1, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "opening " << c.opening << ", animation " << c.sceneHasOpening);
        ScreensWorld w;
        if (c.sceneHasOpening) w.home->OpeningAni = engine::GameObject::Create("Opening");
        engine::Prefs::SetInt("_FirstPlayOpeningAni", c.opening);
        w.home->Start_Bt->Press();
        const size_t sounds = w.world.audio().plays().size();
        EXPECT_EQ(sounds, 1u) << "the button sound plays either way";
        EXPECT_EQ(w.Stack().back(), c.staysHome ? UIPanelType::Home_Panel : UIPanelType::Level_Panel);
        // Going to the level select makes the home panel exit, and it deactivates its own object
        // then. Staying keeps it active.
        EXPECT_EQ(w.home->gameObject()->activeSelf(), c.staysHome);
    }
}

TEST(HomePanel, TheOpeningDueWithoutAnAnimationLeavesTheHomeScreenShown) {
    ScreensWorld w;
    engine::Prefs::SetInt("_FirstPlayOpeningAni", 1);
    // Kept to show that the opening does not move the camera when there is no animation to play.
    const engine::Vec3 camera = engine::Camera::main()->transform()->position();
    // The method is reached by name, so the text must match its spelling letter for letter.
    engine::SendMessage(w.home->gameObject(), "FirsrtPlayOpeningAni");
    EXPECT_TRUE(w.home->gameObject()->activeSelf());
    EXPECT_EQ(w.home->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(engine::Camera::main()->transform()->position(), camera);
    EXPECT_TRUE(w.world.log().Contains("OpeningAni", engine::LogLevel::Warning));

    w.home->OpeningAni = engine::GameObject::Create("Opening");  // with one, the opening takes over
    engine::SendMessage(w.home->gameObject(), "FirsrtPlayOpeningAni");
    EXPECT_FALSE(w.home->gameObject()->activeSelf());
    int openings = 0;
    // Each comparison adds 1 or 0. The template made above is a root of the scene, and so is the
    // copy, which gives 1 + 1 = 2.
    for (const auto& root : engine::Engine::Current().scene().roots()) openings += root->name() == "Opening";
    EXPECT_EQ(openings, 2) << "the template and its copy, named as the template";
}

TEST(Tutorial, OpensOnTheFirstLevelEntryOfAnInstallOnly) {
    ScreensWorld w;
    w.facade->LoadLevel(w.Day(1));
    EXPECT_EQ(w.Stack().back(), UIPanelType::XinShouJiaoCheng_Panel);
    EXPECT_TRUE(w.tutorial->animator()->enabled());
    // Already written while the tutorial is still open, so the entry itself uses up the first
    // time, not the closing.
    EXPECT_EQ(engine::Prefs::GetInt("_FirstEnterLevel"), 1);
    w.tutorial->Close_Bt->Press();
    EXPECT_EQ(w.Stack().back(), UIPanelType::Top_Panel) << "closing leaves the level screen set";
    EXPECT_FALSE(w.facade->ZZ->activeSelf());
    EXPECT_FALSE(w.tutorial->animator()->enabled());
    // Enters the same level again in the same run. The preference is 1 by now, so the top bar
    // stays on top.
    w.facade->ResetCurrLevel();
    EXPECT_EQ(w.Stack().back(), UIPanelType::Top_Panel);

    ScreensWorld secondRun;  // the preference says the tutorial was seen
    // Has to be set before LoadLevel(), which decides about the tutorial from it.
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
    secondRun.facade->LoadLevel(secondRun.Day(1));
    EXPECT_EQ(secondRun.Stack().back(), UIPanelType::Top_Panel);
}

TEST(TestMode, LevelsAndResultsMakeNoAdCalls) {
    // Test mode runs second and expects an empty list, so the requests recorded in the first pass
    // must not carry over into the next world.
    for (bool isTest : {false, true}) {
        ScreensWorld w(SystemLanguage::English, isTest);
        // "_FirstEnterLevel" is left unset here, so outside test mode this counts as a first
        // entry, the one that opens the tutorial.
        w.facade->LoadLevel(w.Day(1));
        w.facade->ShowJieSuan_PanelInfo("win-door-null");
        w.facade->ResetCurrLevel();
        const auto& requests = ZvSdk::Instance()->adRequests();
        if (isTest) {
            EXPECT_TRUE(requests.empty());
            EXPECT_NE(w.Stack().back(), UIPanelType::XinShouJiaoCheng_Panel) << "no tutorial in test mode";
        } else {
            // The whole sequence over the load, the result and the reset is compared in order, so
            // a request that is added, dropped or moved fails the test.
            EXPECT_EQ(requests, (std::vector<std::string>{"ShowBannerAd", "LoadCubeAd", "ShowCubeAd",
                                                          "HideBannerAd", "ShowIntertertalAd", "ShowBannerAd",
                                                          "LoadCubeAd", "HideCubeAd"}));
        }
    }
}

}  // namespace
