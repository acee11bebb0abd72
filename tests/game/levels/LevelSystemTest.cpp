// The level catalogue: the shipped table, first and second runs, binding the day buttons, the win
// rule on fresh, replayed and edited tables, lookups past either end, and saves that must not happen.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "game/levels/LevelSystem.h"
#include "tests/game/levels/LevelTestScreen.h"

namespace levels_test {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

class LevelSystemTest : public ::testing::Test, public LevelWorld {
protected:
    // Each button's state as the player sees it: bound day (0: none), grey, badge shown.
    struct ButtonView {
        int day;
        bool grey;
        bool badge;
        friend bool operator==(const ButtonView&, const ButtonView&) = default;
    };
    std::vector<ButtonView> Buttons(const LevelSystem& system) const {
        std::vector<ButtonView> views;
        for (const engine::Ref<LevelEvent>& button : system.LevelGOList()) {
            views.push_back({button->level ? button->level->Id : 0, button->mImage()->material == grey,
                             button->pass_Img()->activeSelf()});
        }
        return views;
    }
    static std::vector<bool> Unlocked(const LevelSystem& system) {
        std::vector<bool> flags;
        for (const auto& level : system.Levels()) flags.push_back(level->UnLock);
        return flags;
    }
};

TEST_F(LevelSystemTest, ShippedTableCountsDaysFromOneWithOnlyTheFirstUnlocked) {
    engine::Resources::SetContentRoot(World::ShippedContent());
    LevelSystem system;
    system.Init(nullptr);
    const auto& days = system.Levels();
    ASSERT_GE(days.size(), 3u);
    for (size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i]->ToString());
        EXPECT_EQ(days[i]->Id, static_cast<int>(i) + 1);
        EXPECT_EQ(days[i]->UnLock, i == 0);
        EXPECT_FALSE(days[i]->Pass);
        EXPECT_FALSE(days[i]->UsedUnLockNewLv);
        EXPECT_EQ(engine::Resources::PathProblem(system.levelPath() + days[i]->Name), nullptr);
    }
}

TEST_F(LevelSystemTest, FirstRunCopiesTheShippedTableAndTheSecondRunReadsProgressBack) {
    ShipTable(FreshTable(3));
    const std::string shipped = TempFolder::Read(content.File("Jsons/Level.json"));
    {
        LevelSystem first;
        first.Init(MakeSelectScreen(3));
        EXPECT_EQ(first.filePath(), SavedPath());
        EXPECT_EQ(SavedText(), std::string(kBom) + shipped);
        ASSERT_TRUE(first.UpdateLevelInfo2(first.CurrLevel()));
    }
    // An update that ships a different table does not undo the player's progress; its new day
    // comes in locked, as day 3 is not passed.
    ShipTable(FreshTable(4));
    engine::Resources::UnloadAll();  // as the next start would read it
    LevelSystem second;
    second.Init(MakeSelectScreen(4));
    ASSERT_EQ(second.Levels().size(), 4u);
    EXPECT_TRUE(second.Levels()[0]->Pass);
    EXPECT_TRUE(second.Levels()[0]->UsedUnLockNewLv);
    EXPECT_EQ(Unlocked(second), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Buttons(second), (std::vector<ButtonView>{
                                   {1, false, true}, {2, false, false}, {3, true, false}, {4, true, false}}));
}

// A save whose records lack a key (made by an older version, or edited) keeps every passed day.
TEST_F(LevelSystemTest, ASaveWithAKeyMissingKeepsItsPassedDays) {
    ShipTable(FreshTable(3));
    std::vector<Level> played = {Day(1, true, true, true), Day(2, true, true, true), Day(3, true)};
    std::string text = engine::JsonMapper::ToJson(played);
    for (size_t at; (at = text.find(",\"KeySprites\":\"\"")) != std::string::npos;) text.erase(at, 16);
    ASSERT_EQ(text.find("KeySprites"), std::string::npos);
    TempFolder::Write(SavedPath(), std::string(kBom) + text);
    LevelSystem system;
    system.Init(MakeSelectScreen(3));
    ASSERT_EQ(system.Levels().size(), 3u);
    EXPECT_EQ(Unlocked(system), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(system.Levels()[0]->Pass);
    EXPECT_TRUE(system.Levels()[1]->Pass);
    EXPECT_EQ(Buttons(system),
              (std::vector<ButtonView>{{1, false, true}, {2, false, true}, {3, false, false}}));
    EXPECT_FALSE(std::filesystem::exists(SavedPath() + ".corrupt"));
    EXPECT_TRUE(SavedTable()[1].Pass);
}

// An older save, shorter than the shipped table: every saved record stays, the shipped days it
// lacks come in, and the first of them opens when the day before it is passed.
TEST_F(LevelSystemTest, AShorterSaveGainsTheShippedDaysAndOpensTheFirstAfterAPassedDay) {
    struct Case {
        const char* what;
        std::vector<Level> saved;
        std::vector<bool> unlocked;  // afterwards, days 1..4
        bool lastSavedUsedUnlock;    // the last saved day's UsedUnLockNewLv afterwards
    };
    const std::vector<Case> cases = {
        {"two days, both passed",
         {Day(1, true, true, true), Day(2, true, true)},
         {true, true, true, false},
         true},
        {"two days, the second not passed",
         {Day(1, true, true, true), Day(2, true)},
         {true, true, false, false},
         false},
        {"nothing saved", {}, {true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShipTable(FreshTable(4));
        PersistTable(c.saved);
        LevelSystem system;
        system.Init(MakeSelectScreen(4));
        ASSERT_EQ(system.Levels().size(), 4u);
        EXPECT_EQ(Unlocked(system), c.unlocked);
        for (size_t i = 0; i < c.saved.size(); ++i) EXPECT_EQ(system.Levels()[i]->Pass, c.saved[i].Pass);
        if (!c.saved.empty()) {
            EXPECT_EQ(system.Levels()[c.saved.size() - 1]->UsedUnLockNewLv, c.lastSavedUsedUnlock);
        }
        EXPECT_EQ(Buttons(system)[2].grey, !c.unlocked[2]);
        // The gain is saved, so the next start finds the same days.
        const std::vector<Level> saved = SavedTable();
        ASSERT_EQ(saved.size(), 4u);
        for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i].UnLock, c.unlocked[i]);
        // Winning the new day later unlocks the one after it, as for any day.
        if (c.unlocked[2]) {
            ASSERT_TRUE(system.UpdateLevelInfo2(system.Levels()[2]));
            EXPECT_EQ(Unlocked(system), (std::vector<bool>{true, true, true, true}));
        }
    }
}

TEST_F(LevelSystemTest, BindsEachButtonToItsRecordAndLeavesExtraButtonsUnboundAndGrey) {
    PersistTable({Day(1, true, true, true), Day(2, true), Day(3, false)});
    ShipTable(FreshTable(3));
    LevelSystem system;
    system.Init(MakeSelectScreen(5));
    EXPECT_TRUE(world.log().Contains("5 day buttons but 3 levels", engine::LogLevel::Warning));
    EXPECT_EQ(
        Buttons(system),
        (std::vector<ButtonView>{
            {1, false, true}, {2, false, false}, {3, true, false}, {0, true, false}, {0, true, false}}));

    // The page is shown: the buttons start and take taps. Locked and unbound days do nothing; in
    // particular they never reach for the game facade (there is none here, which would be logged).
    Level_Panel* panel = engine::GameObject::Find("Level_Panel")->GetComponent<Level_Panel>();
    panel->ChangLevel_Grid->SetActive(true);
    world.Step();
    world.log().Clear();
    for (int day : {3, 4, 5}) {
        system.LevelGOList()[day - 1]->gameObject()->GetComponent<engine::Button>()->Press();
    }
    world.Step();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(system.CurrLevel_Go);
}

TEST_F(LevelSystemTest, ButtonsOfAGridThatWasNeverShownAreBoundAsWell) {
    ShipTable(FreshTable(2));
    LevelSystem system;
    system.Init(MakeSelectScreen(2, Grid::NeverShown));
    EXPECT_EQ(Buttons(system), (std::vector<ButtonView>{{1, false, false}, {2, true, false}}));
}

struct WinCase {
    const char* what;
    std::vector<Level> table;
    int won;                     // Id of the day won
    std::vector<bool> unlocked;  // afterwards
    bool usedUnlock;             // the won day's UsedUnLockNewLv afterwards
    bool saved;                  // the file was rewritten
};

class WinRuleTest : public LevelSystemTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinRuleTest, PassesTheDayUnlocksTheFirstLockedOneAndSavesOnlyAChange) {
    const WinCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ShipTable(FreshTable(static_cast<int>(c.table.size())));
    PersistTable(c.table);
    const std::string before = SavedText();
    LevelSystem system;
    system.Init(MakeSelectScreen(static_cast<int>(c.table.size())));

    ASSERT_TRUE(system.UpdateLevelInfo2(system.Levels()[c.won - 1]));

    EXPECT_EQ(Unlocked(system), c.unlocked);
    const auto& won = system.Levels()[c.won - 1];
    EXPECT_TRUE(won->Pass);
    EXPECT_EQ(won->UsedUnLockNewLv, c.usedUnlock);
    for (size_t i = 0; i < c.unlocked.size(); ++i) {
        SCOPED_TRACE(i + 1);
        LevelEvent& button = *system.LevelGOList()[i];
        EXPECT_EQ(button.level, system.Levels()[i]);
        EXPECT_EQ(button.mImage()->material == grey, !c.unlocked[i]);
        EXPECT_EQ(button.pass_Img()->activeSelf(), system.Levels()[i]->Pass);
    }
    if (!c.saved) {
        EXPECT_EQ(SavedText(), before);
        return;
    }
    const std::vector<Level> saved = SavedTable();
    ASSERT_EQ(saved.size(), c.table.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].UnLock, c.unlocked[i]);
        EXPECT_EQ(saved[i].Pass, system.Levels()[i]->Pass);
        EXPECT_EQ(saved[i].UsedUnLockNewLv, system.Levels()[i]->UsedUnLockNewLv);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WinRuleTest,
    ::testing::Values(
        WinCase{"fresh table: day 1 unlocks day 2", FreshTable(4), 1, {true, true, false, false}, true, true},
        WinCase{"replay: day 1 won before changes nothing",
                {Day(1, true, true, true), Day(2, true), Day(3, false)},
                1,
                {true, true, false},
                true,
                false},
        WinCase{"edited table: day 3 unlocks the locked day 2, not day 4",
                {Day(1, true), Day(2, false), Day(3, true), Day(4, false)},
                3,
                {true, true, true, false},
                true,
                true},
        WinCase{"every day unlocked: only the pass is saved",
                {Day(1, true), Day(2, true), Day(3, true)},
                2,
                {true, true, true},
                false,
                true}));

// The badge is found at position Id - 1: for an edited Id of INT_MIN that is no position at all
// (and no overflow); the day is still passed, the next one opened and the table saved.
TEST_F(LevelSystemTest, WinningADayWithTheLowestIdPassesItWithoutABadge) {
    ShipTable({Day(INT_MIN, true), Day(2, false)});
    LevelSystem system;
    system.Init(MakeSelectScreen(2));
    ASSERT_TRUE(system.UpdateLevelInfo2(system.Levels()[0]));
    EXPECT_TRUE(system.Levels()[0]->Pass);
    EXPECT_EQ(Unlocked(system), (std::vector<bool>{true, true}));
    EXPECT_EQ(Buttons(system), (std::vector<ButtonView>{{INT_MIN, false, false}, {2, false, false}}));
    EXPECT_TRUE(SavedTable()[0].Pass);
}

// A width or a first screen the day set-up has no camera stop for is named with the file and the
// record when the table loads; the days that are right say nothing.
TEST_F(LevelSystemTest, AWidthOrFirstScreenWithNoCameraStopIsNamedWhenTheTableLoads) {
    struct Case {
        int sizeType, initScreen;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {0, 1, ""},
        {0, 7, ""},  // one screen: where it starts does not matter
        {2, 2, ""},
        {4, 3, ""},
        {99, 1, "/1/SizeType: 99 is not a day's width"},
        {-1, 1, "/1/SizeType: -1 is not a day's width"},
        {1, 3, "/1/InitScreen: 3 is not one of the day's 2 screens"},
        {3, 0, "/1/InitScreen: 0 is not one of the day's 3 screens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SizeType " << c.sizeType << ", InitScreen " << c.initScreen);
        std::vector<Level> table = FreshTable(2);
        table[1].SizeType = c.sizeType;
        table[1].InitScreen = c.initScreen;
        ShipTable(table);
        engine::Resources::Unload("Jsons/Level");  // the text of the last case is cached
        std::filesystem::remove(SavedPath());
        world.log().Clear();
        LevelSystem system;
        system.Init(MakeSelectScreen(2));
        if (*c.warning) {
            EXPECT_TRUE(world.log().Contains(c.warning, engine::LogLevel::Warning));
            EXPECT_TRUE(world.log().Contains("Level.json: /1/", engine::LogLevel::Warning));
        } else {
            EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
        }
    }
}

TEST_F(LevelSystemTest, LookupsGiveNothingPastEitherEnd) {
    ShipTable(FreshTable(7));
    LevelSystem system;
    system.Init(MakeSelectScreen(7));
    struct Case {
        int id;
        int expected;  // Id of the record found, 0 for none
    };
    for (const Case& c : {Case{0, 1}, Case{5, 6}, Case{6, 7}, Case{7, 0}, Case{-1, 0}, Case{1000, 0}}) {
        const std::shared_ptr<Level> found = system.FindLevelById(c.id);
        EXPECT_EQ(found ? found->Id : 0, c.expected) << "FindLevelById(" << c.id << ")";
    }
    ASSERT_TRUE(system.FindLevelbyName("Day4"));
    EXPECT_EQ(system.FindLevelbyName("Day4")->Id, 4);
    EXPECT_FALSE(system.FindLevelbyName("Day8"));
    EXPECT_FALSE(system.FindLevelbyName(""));
}

TEST_F(LevelSystemTest, CurrentLevelIsDayOneUntilSetAndStaysSo) {
    ShipTable(FreshTable(3));
    LevelSystem system;
    system.Init(MakeSelectScreen(3));
    const std::shared_ptr<Level> first = system.CurrLevel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(system.CurrLevel(), first);
    system.SetCurrLevel(system.FindLevelById(1));
    EXPECT_EQ(system.CurrLevel()->Id, 2);
}

TEST_F(LevelSystemTest, TableThatDidNotLoadGivesNoLevelsAndIsNeverSavedOverItsFile) {
    // No shipped table and a copy that cannot be read: nothing loads.
    TempFolder::Write(SavedPath(), "not a table");
    LevelSystem system;
    system.Init(MakeSelectScreen(2));
    EXPECT_TRUE(system.Levels().empty());
    EXPECT_FALSE(system.CurrLevel());
    EXPECT_FALSE(system.FindLevelById(0));
    EXPECT_FALSE(system.FindCurrLevelInfo());
    EXPECT_EQ(Buttons(system), (std::vector<ButtonView>{{0, true, false}, {0, true, false}}));

    world.log().Clear();
    EXPECT_FALSE(system.UpdateLevelInfo2(system.CurrLevel()));
    EXPECT_FALSE(system.UpdateLevelInfo2(std::make_shared<Level>(Day(1, true))));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(std::filesystem::exists(SavedPath()));  // moved aside, and not written again
    EXPECT_EQ(TempFolder::Read(SavedPath() + ".corrupt"), "not a table");
}

TEST_F(LevelSystemTest, FailedSaveIsReportedAndTheWinStaysInMemory) {
    ShipTable(FreshTable(3));
    LevelSystem system;
    system.Init(MakeSelectScreen(3));
    // The file's place is taken by a folder: the write cannot go through.
    std::filesystem::remove(SavedPath());
    std::filesystem::create_directory(SavedPath());
    world.log().Clear();

    EXPECT_FALSE(system.UpdateLevelInfo2(system.CurrLevel()));
    EXPECT_TRUE(world.log().Contains("table not saved", engine::LogLevel::Error));
    EXPECT_TRUE(system.Levels()[0]->Pass);
    EXPECT_EQ(Unlocked(system), (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace levels_test
