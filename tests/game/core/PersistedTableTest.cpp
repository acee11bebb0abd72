// The persisted-table store: the first run seeds the persistent copy with the shipped text, later
// runs read the copy (never merged with a newer shipped table), saves are compact and in field
// order, an unreadable copy is moved aside and replaced, and a table that did not load is never
// written over its file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/PersistedTable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;
using engine::testing::World;

struct Day {
    int Id = 0;
    std::string Name;
    bool UnLock = false;
    static void Reflect(engine::TypeBuilder<Day>& type) {
        type.Field("Id", &Day::Id).Field("Name", &Day::Name).Field("UnLock", &Day::UnLock);
    }
};

const std::string kBom = "\xEF\xBB\xBF";
const std::string kShipped =
    "[\n  {\"Name\": \"Day1\", \"Id\": 1, \"UnLock\": true},\n  {\"Id\": 2, \"Name\": \"Day2\", \"UnLock\": "
    "false}\n]\n";

class PersistedTableTest : public ::testing::Test {
protected:
    PersistedTableTest() {
        engine::TypeRegistry::Register<Day>("Day");
        fs::create_directories(content.path() / "Jsons");
        TempFolder::Write((content.path() / "Jsons/Day.json").string(), kShipped);
        engine::Resources::SetContentRoot(content.path());
    }
    std::string file() const { return (world.dataDir() / "Day.json").string(); }

    TempFolder content;
    World world;
};

TEST_F(PersistedTableTest, FirstRunSeedsTheCopyAndLaterRunsReadItBack) {
    PersistedTable<Day> first("Jsons/Day", "/Day.json");
    ASSERT_TRUE(first.Load());
    EXPECT_EQ(TempFolder::Read(file()), kBom + kShipped);  // the shipped text, as it was
    ASSERT_EQ(first.records().size(), 2u);
    EXPECT_EQ(first.records()[0]->Name, "Day1");
    EXPECT_FALSE(first.records()[1]->UnLock);

    first.records()[1]->UnLock = true;
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(TempFolder::Read(file()),
              kBom + R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true}])");

    // An update ships a different table: the player's copy still wins, whole.
    TempFolder::Write((content.path() / "Jsons/Day.json").string(),
                      R"([{"Id":1,"Name":"New","UnLock":false}])");
    engine::Resources::UnloadAll();
    PersistedTable<Day> second("Jsons/Day", "/Day.json");
    ASSERT_TRUE(second.Load());
    ASSERT_EQ(second.records().size(), 2u);
    EXPECT_EQ(second.records()[0]->Name, "Day1");
    EXPECT_TRUE(second.records()[1]->UnLock);
}

TEST_F(PersistedTableTest, ACopyWithoutByteOrderMarkReadsToo) {
    TempFolder::Write(file(), R"([{"Id":7,"Name":"Plain","UnLock":true}])");
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.records().size(), 1u);
    EXPECT_EQ(table.records()[0]->Id, 7);
}

TEST_F(PersistedTableTest, AnUnreadableCopyIsKeptAsideAndTheShippedTableTakesItsPlace) {
    for (const std::string& bad :
         {std::string("{\"Id\":1"), std::string("{\"Id\":1}"), kBom + "[{\"Id\":\"one\"}]"}) {
        SCOPED_TRACE(bad);
        fs::remove(file() + ".corrupt");
        TempFolder::Write(file(), bad);
        world.log().Clear();
        PersistedTable<Day> table("Jsons/Day", "/Day.json");
        ASSERT_TRUE(table.Load());
        EXPECT_TRUE(world.log().Contains(file(), engine::LogLevel::Error));
        EXPECT_EQ(TempFolder::Read(file() + ".corrupt"), bad);
        EXPECT_EQ(TempFolder::Read(file()), kBom + kShipped);
        EXPECT_EQ(table.records().size(), 2u);
        EXPECT_TRUE(table.Save());
    }
}

TEST_F(PersistedTableTest, ATableThatDidNotLoadIsNeverSavedOverItsFile) {
    fs::remove(content.path() / "Jsons/Day.json");  // no shipped table, no copy
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    EXPECT_FALSE(table.Load());
    EXPECT_TRUE(table.records().empty());
    EXPECT_FALSE(table.Save());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(world.log().Contains("not saved", engine::LogLevel::Error));
}

TEST_F(PersistedTableTest, AFailedWriteIsLoggedAndReportedWhileTheRecordsPlayOn) {
    fs::create_directories(file());  // a folder where the file should be: nothing can be written there
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.records().size(), 2u);
    table.records()[1]->UnLock = true;
    world.log().Clear();
    EXPECT_FALSE(table.Save());
    EXPECT_TRUE(world.log().Contains("table not saved", engine::LogLevel::Error));
    EXPECT_TRUE(table.records()[1]->UnLock);
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(PersistedTableTest, SavingLeavesNoTemporaryFileBehind) {
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(table.Save());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(world.dataDir()))
        names.push_back(entry.path().filename().string());
    std::erase(names, "prefs.json");
    EXPECT_EQ(names, std::vector<std::string>{"Day.json"});
}

}  // namespace
