// The end of a level through the facade and the result panel: titles, buttons, the win rule and
// its save, the last day's next button, and a result string missing its parts.
#include <gtest/gtest.h>

#include "tests/game/core/panels/ScreensWorld.h"

namespace {

using screens_test::ScreensWorld;

// One row of the outcome table. The res string goes unchanged into ShowJieSuan_PanelInfo, and the
// fields after secondWin are what the test expects once that result has been shown.
struct ResultCase {
    const char* name;
    // Parts joined by dashes: "win-door-null" is a win whose picture is the sprite "door".
    const char* res;
    bool secondWin;  // day 1 was won once before this result
    const char* title;
    bool nextShown;
    // The state after the result, not a change made by it: the repeat win expects true because the
    // first win had already unlocked day 2.
    bool day2Unlocked;
    const char* sound;
};

class ResultSequence : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultSequence, ShowsTheOutcomeAndRecordsFirstWinsOnly) {
    const ResultCase& c = GetParam();
    ScreensWorld w;
    const std::string saved = w.facade->levelSystem()->filePath();
    // Has to come before LoadLevel, so that the tutorial does not join the panels compared exactly
    // below.
    engine::Prefs::SetInt("_FirstEnterLevel", 1);  // the tutorial was seen on an earlier run
    w.facade->LoadLevel(w.Day(1));
    if (c.secondWin) {
        // The earlier win and the reset run before the snapshot below, so what they save belongs
        // to the "before" state and the checks measure the second result alone.
        w.facade->ShowJieSuan_PanelInfo("win-door-null");
        w.facade->ResetCurrLevel();
    }
    // Both time and text are kept, because rewriting identical bytes would leave the text equal
    // and still move the time. This form of last_write_time throws on a missing file, so the level
    // system must have its file on disk before the result is shown.
    const auto before = std::filesystem::last_write_time(saved);
    const std::string savedBefore = engine::testing::TempFolder::Read(saved);
    w.world.Step();

    w.facade->ShowJieSuan_PanelInfo(c.res);
    w.world.Step();

    // The stack is listed bottom to top, so the result panel has to be the last entry.
    EXPECT_EQ(w.Stack(), (std::vector<UIPanelType>{UIPanelType::ItemInventoryTab_Panel, UIPanelType::AD_Panel,
                                                   UIPanelType::JieSuan_Panel}));
    ASSERT_TRUE(w.result->Result_Img1->sprite);
    EXPECT_EQ(w.result->Result_Img1->sprite->name(), c.title);
    EXPECT_EQ(w.result->NextStage_Bt->gameObject()->activeSelf(), c.nextShown);
    EXPECT_TRUE(w.result->ResetLevel_Bt->gameObject()->activeSelf());
    EXPECT_TRUE(w.result->ZhuYe_Bt->gameObject()->activeSelf());
    EXPECT_FALSE(w.facade->levelSystem()->CurrLevel_Go) << "the level object is destroyed";
    EXPECT_TRUE(w.facade->ZZ->activeSelf()) << "the cover is raised";
    EXPECT_EQ(w.Day(2)->UnLock, c.day2Unlocked);
    // Stops the test here, since back() on an empty list is undefined. The last sound is the one
    // compared, so earlier ones, such as the first win's in the repeat case, do not matter.
    ASSERT_FALSE(w.world.audio().plays().empty());
    EXPECT_EQ(w.world.audio().plays().back().clip, c.sound);
    const std::string savedAfter = engine::testing::TempFolder::Read(saved);
    // rfind with position 0 is a prefix test: "lose-fail-ani" gives 0, "win" gives npos. The
    // repeat win and the loss take this branch; the other two rows take the one that expects a
    // save.
    if (c.secondWin || std::string(c.res).rfind("lose", 0) == 0) {
        EXPECT_EQ(savedAfter, savedBefore) << "nothing is saved";
        EXPECT_EQ(std::filesystem::last_write_time(saved), before);
    } else {
        // Day 2 starts with UnLock false in the level table, so finding it true in the file proves
        // the unlock reached the disk. The search is on raw text and therefore also fixes the
        // field order and the spacing.
        EXPECT_NE(
            savedAfter.find(
                "\"Id\":2,\"Name\":\"Day2\",\"KeySprites\":\"\",\"UsedUnLockNewLv\":false,\"Pass\":false,"
                "\"SizeType\":4,\"InitScreen\":2,\"NeedTime\":false,\"UnLock\":true"),
            std::string::npos)
            << savedAfter;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultSequence,
    ::testing::Values(ResultCase{"FirstWin", "win-door-null", false, "yxcg_clear_en", true, true, "win"},
                      ResultCase{"RepeatWin", "win-door-null", true, "yxcg_clear_en", true, true, "win"},
                      ResultCase{"Loss", "lose-fail-ani", false, "yxsb_gameover_en", false, false, "lose"},
                      // A string short of its parts still shows and records the win.
                      ResultCase{"WinWithoutPicture", "win", false, "yxcg_clear_en", true, true, "win"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ResultPanel, FirstWinMarksThePassAndUnlocksOnlyTheNextDay) {
    ScreensWorld w;
    w.facade->LoadLevel(w.Day(1));
    w.facade->ShowJieSuan_PanelInfo("win-door-null");
    EXPECT_TRUE(w.Day(1)->Pass);
    EXPECT_TRUE(w.Day(1)->UsedUnLockNewLv);
    EXPECT_FALSE(w.Day(3)->UnLock);
    // The list counts from 0, so entry 0 is day 1 and entry 1 is day 2.
    LevelEvent* day1 = w.facade->levelSystem()->LevelGOList()[0].get();
    EXPECT_TRUE(day1->pass_Img()->activeSelf());
    EXPECT_FALSE(w.facade->levelSystem()->LevelGOList()[1]->mImage()->material) << "day 2 is no longer grey";
    EXPECT_EQ(w.result->Result_Img2->sprite->name(), "door");
    // The atlas declares "door" as 120 by 90 while the picture object is built at 100 by 100, so
    // this size can come only from resizing to the sprite.
    EXPECT_EQ(w.result->Result_Img2->rectTransform()->sizeDelta(), (engine::Vec2{120, 90})) << "native size";
}

// The win puts "door" in the picture first. The following "lose" has no picture part, so the old
// sprite must stay while the loss is still recorded.
TEST(ResultPanel, AShortResultStringLeavesThePictureAndIsLogged) {
    ScreensWorld w;
    w.facade->LoadLevel(w.Day(1));
    w.facade->ShowJieSuan_PanelInfo("win-door-null");
    w.facade->ResetCurrLevel();
    w.facade->ShowJieSuan_PanelInfo("lose");
    EXPECT_EQ(w.result->Result_Img2->sprite->name(), "door");
    EXPECT_TRUE(w.facade->isLose);
    EXPECT_TRUE(w.world.log().Contains("ShowJieSuan_PanelInfo: \"lose\"", engine::LogLevel::Error));
}

TEST(ResultPanel, NextOnTheLastDayReturnsToTheLevelSelect) {
    ScreensWorld w;
    for (int day = 1; day <= 3; ++day) {
        // Days 2 and 3 start locked, so from the second round on this checks that the previous win
        // unlocked the day.
        ASSERT_TRUE(w.Day(day)->UnLock) << "day " << day;
        w.facade->LoadLevel(w.Day(day));
        w.facade->ShowJieSuan_PanelInfo("win-door-null");
        if (day < 3) w.facade->LoadNextLevel();
    }
    EXPECT_EQ(w.facade->GetCurrLevel()->Id, 3);
    w.facade->LoadNextLevel();
    // The count is cumulative: 1 means the two earlier LoadNextLevel calls did not run this block
    // and the one on day 3 did.
    EXPECT_EQ(w.data->FindBlock("ResetDataAndPopAll")->executionCount(), 1);
    ASSERT_FALSE(w.Stack().empty());
    EXPECT_EQ(w.Stack().back(), UIPanelType::Level_Panel);
}

TEST(ResultPanel, TheLossTitleFollowsTheLanguage) {
    for (auto [language, title] : {std::pair{engine::SystemLanguage::ChineseTraditional, "yxsb_gameover_zh"},
                                   std::pair{engine::SystemLanguage::Japanese, "yxsb_gameover_en"}}) {
        // The language is set while the world is being built, so each language needs a world of
        // its own.
        ScreensWorld w(language);
        w.facade->LoadLevel(w.Day(1));
        w.facade->ShowJieSuan_PanelInfo("lose-fail-ani");
        EXPECT_EQ(w.result->Result_Img1->sprite->name(), title);
    }
}

TEST(ResultPanel, TheNewCardPopUpScalesInOnEntryAndResetsOnExit) {
    ScreensWorld w;
    w.world.StepSeconds(0.6);
    // Done before the result is shown, so that a card is pending when the panel enters. Null
    // arguments are enough to trigger the pop-up.
    w.result->UpdateNewCardData(nullptr, nullptr);
    w.facade->LoadLevel(w.Day(1));
    w.facade->ShowJieSuan_PanelInfo("win-door-null");
    w.world.StepSeconds(0.5);
    // The scene builds the card at scale 0, so reaching 1 in x and y shows that the scale-in has
    // finished within the half second; z stays 0.
    EXPECT_EQ(w.result->New_Card->localScale(), (engine::Vec3{1, 1, 0}));
    // Leaving the result must clear both the scale and the pending flag, or the next result would
    // start with this card.
    w.facade->LoadNextLevel();
    EXPECT_EQ(w.result->New_Card->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(w.result->hasNewCard());
    EXPECT_FALSE(w.result->Result_Img2->GetComponent<engine::Animator>()->enabled())
        << "the result animation stops";
}

}  // namespace

namespace {

// The album's return button goes back where the album was opened from.
TEST(AlbumReturn, GoesBackToTheResultOrToTheLevelSelect) {
    ScreensWorld w;
    const auto album = UIPanelType::Achievement_Panel;
    auto* albumPanel =
        engine::GameObject::Find("UICanvas/Achievement_Panel")->GetComponent<Achievement_Panel>();
    ASSERT_NE(albumPanel, nullptr);

    w.facade->LoadLevel(w.Day(1));
    w.facade->ShowJieSuan_PanelInfo("win-door-null");
    UIManager::Instance().PushPanel(album);  // the result's new card opens the album over it
    albumPanel->OnClickReturnBt();
    ASSERT_FALSE(w.Stack().empty());
    EXPECT_EQ(w.Stack().back(), UIPanelType::JieSuan_Panel);

    // Clears what the first half left, so that the exact comparison at the end sees just the
    // second route.
    UIManager::Instance().PopAllPanel();
    UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
    UIManager::Instance().PopPanel();  // the level select gives its place to the album
    UIManager::Instance().PushPanel(album);
    albumPanel->OnClickReturnBt();
    // Compares the whole stack, not just its top, so an album left underneath would fail too.
    EXPECT_EQ(w.Stack(), std::vector<UIPanelType>{UIPanelType::Level_Panel});
}

}  // namespace
