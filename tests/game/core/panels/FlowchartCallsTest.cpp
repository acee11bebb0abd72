// The facade operations that level flowcharts call by name with packed text: setting a data
// flowchart variable, storing an item, unlocking a card, switching the music and the cover with
// the level screen set. Text that should be a number is taken whole or not at all.
#include <gtest/gtest.h>

#include "engine/reflect/Messages.h"
#include "tests/game/core/panels/ScreensWorld.h"

namespace {

using engine::LogLevel;
using screens_test::ScreensWorld;

struct VarCase {
    const char* s;
    bool openBefore;
    float speed;        // "Speed" afterwards (1 before)
    bool open;          // "Open" afterwards
    const char* error;  // an error that names the fault, or null for none
};

class SetDataFCVarTest : public ::testing::TestWithParam<VarCase> {};

TEST_P(SetDataFCVarTest, StoresOnlyWhatParsesAsItsType) {
    const VarCase& c = GetParam();
    ScreensWorld w;
    w.data->AddVariable("Speed", 1.0f);
    w.data->AddVariable("Open", c.openBefore);
    const size_t errorsBefore = w.world.log().Count(LogLevel::Error);
    // As a flowchart reaches it: a call by name with one text argument.
    ASSERT_EQ(engine::CallMethod(w.facade, "SetDataFCVar", std::string(c.s)), engine::CallResult::Called);
    EXPECT_FLOAT_EQ(w.data->GetFloatVariable("Speed"), c.speed);
    EXPECT_EQ(w.data->GetBooleanVariable("Open"), c.open);
    if (c.error) {
        EXPECT_TRUE(w.world.log().Contains(c.error, LogLevel::Error));
    } else {
        EXPECT_EQ(w.world.log().Count(LogLevel::Error), errorsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetDataFCVarTest,
    ::testing::Values(
        // A whole number goes into the float variable.
        VarCase{"Speed-3-i", false, 3.0f, false, nullptr},
        VarCase{"Speed-2.5-f", false, 2.5f, false, nullptr},
        VarCase{"Speed-4-f", false, 4.0f, false, nullptr},
        // Text that is not a number of the kind changes nothing and says so.
        VarCase{"Speed-fast-f", false, 1.0f, false, "\"fast\" is not a number"},
        VarCase{"Speed-3x-f", false, 1.0f, false, "\"3x\" is not a number"},
        VarCase{"Speed-3.5-i", false, 1.0f, false, "\"3.5\" is not a whole number"},
        VarCase{"Speed--f", false, 1.0f, false, "\"\" is not a number"},
        VarCase{"Speed-inf-f", false, 1.0f, false, "\"inf\" is not a number"},
        // Booleans take "0" and "1" only; anything else leaves the variable alone.
        VarCase{"Open-1-b", false, 1.0f, true, nullptr}, VarCase{"Open-0-b", true, 1.0f, false, nullptr},
        VarCase{"Open-2-b", false, 1.0f, false, nullptr}, VarCase{"Open-2-b", true, 1.0f, true, nullptr},
        VarCase{"Speed-3-s", false, 1.0f, false, nullptr},
        VarCase{"Open-1", false, 1.0f, false, "传入的字符，解析后总长度小于3"},
        VarCase{"", false, 1.0f, false, "传入的字符，解析后总长度小于3"}),
    [](const ::testing::TestParamInfo<VarCase>& param) { return "Case" + std::to_string(param.index); });

TEST(StoreItem, PlaysThePickUpSoundAndSaysTheItemWasNotStored) {
    ScreensWorld w;
    screens_test::WriteFile(w.content.path() / "Audios/Get.sfx.json",
                            R"({"waveform":"sine","duration":0.02,"notes":["C5"]})");
    w.facade->SetMenuVolume(0.5f, /*save=*/false);
    ASSERT_EQ(engine::CallMethod(w.facade, "StoreItem", std::string("7")), engine::CallResult::Called);
    ASSERT_EQ(w.world.audio().PlayCount("Get"), 1);
    EXPECT_FLOAT_EQ(w.world.audio().PlaysOf("Get").front().volume, 0.5f);
    EXPECT_TRUE(w.world.log().Contains("item 7 not stored", LogLevel::Error));

    // An id that is not a whole number: no sound, nothing claimed.
    for (const char* bad : {"7a", "", "1.5", " 7"}) {
        SCOPED_TRACE(bad);
        w.facade->StoreItem(bad);
        EXPECT_EQ(w.world.audio().PlayCount("Get"), 1);
        EXPECT_TRUE(
            w.world.log().Contains(std::string("\"") + bad + "\" is not an item id", LogLevel::Error));
    }
}

TEST(UpdateCardInfo, ParsesTheIdWholeBeforeItReachesTheCards) {
    ScreensWorld w;
    ASSERT_EQ(engine::CallMethod(w.facade, "UpdateCardInfo", std::string("12")), engine::CallResult::Called);
    EXPECT_FALSE(w.world.log().Contains("is not a card id"));
    w.facade->UpdateCardInfo("12b");
    EXPECT_TRUE(w.world.log().Contains("\"12b\" is not a card id", LogLevel::Error));
    EXPECT_FALSE(w.world.log().Contains("card 12b"));
}

TEST(ChangeBGAC, PlaysTheNewClipFromItsStartAndKeepsTheMusicOverAMissingOne) {
    ScreensWorld w;
    auto* music = engine::GameObject::Create("BgAudio")->AddComponent<engine::AudioSource>();
    w.facade->BgAC = music;
    ASSERT_EQ(engine::CallMethod(w.facade, "ChangeBGAC", std::string("Audios/win")),
              engine::CallResult::Called);
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), "win");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(w.world.audio().PlayCount("win"), 1);

    w.facade->ChangeBGAC("Audios/none");
    EXPECT_EQ(music->clip()->name(), "win");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(w.world.log().Contains("Audios/none", LogLevel::Error));
}

TEST(ShowZzScenceJSAni, RaisesTheCoverAndLeavesOnlyTheLevelScreenSet) {
    ScreensWorld w;
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
    w.facade->LoadLevel(w.Day(1));
    w.facade->ShowJieSuan_PanelInfo("win-door-null");
    ASSERT_EQ(w.Stack().back(), UIPanelType::JieSuan_Panel);
    w.facade->HideZzScence();
    ASSERT_EQ(engine::CallMethod(w.facade, "ShowZzScence_JSAni"), engine::CallResult::Called);
    EXPECT_TRUE(w.facade->ZZ->activeSelf());
    EXPECT_TRUE(w.facade->UiZZ->activeSelf());
    EXPECT_EQ(w.Stack(), (std::vector<UIPanelType>{UIPanelType::AD_Panel, UIPanelType::Top_Panel,
                                                   UIPanelType::ItemInventoryTab_Panel}));
}

}  // namespace
