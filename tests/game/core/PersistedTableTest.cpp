// The persisted-table store: the first run seeds the persistent copy with the shipped text, later
// runs read the copy (the player's values win over a newer shipped table), saves are compact and in
// field order; a saved copy that lacks fields or records is completed from the shipped table, one
// that is not the table's shape is moved aside (numbered, never over an earlier copy) and replaced,
// one that cannot be opened is never written over, and a table that did not load is never saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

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

    // An update ships a different table: the player's copy still wins, record by record.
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
    const std::string plain =
        R"([{"Id":1,"Name":"Plain","UnLock":true},{"Id":2,"Name":"Day2","UnLock":false}])";
    TempFolder::Write(file(), plain);
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.records().size(), 2u);
    EXPECT_EQ(table.records()[0]->Name, "Plain");
    EXPECT_EQ(TempFolder::Read(file()), plain);  // nothing lacked: the file is not rewritten
}

// What a saved copy becomes against the shipped Day1 (unlocked) and Day2 (locked): the saved values
// win, a missing field takes the shipped record's value (the default for a record that was never
// shipped), unknown keys are ignored, and shipped records the copy lacks are put in their place.
TEST_F(PersistedTableTest, ASavedCopyIsCompletedFromTheShippedTableAndKeepsEveryValueItHas) {
    struct Case {
        const char* name;
        std::string saved;
        const char* records;  // "Id:Name:UnLock" per record
        bool rewritten;
    };
    const std::vector<Case> cases = {
        {"complete", R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true}])",
         "1:Day1:1 2:Day2:1", false},
        {"a key missing", R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"UnLock":true}])",
         "1:Day1:1 2:Day2:1", true},
        {"the progress key missing", R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2"}])",
         "1:Day1:1 2:Day2:0", true},
        {"the key field missing", R"([{"Name":"Mine","UnLock":false},{"UnLock":true}])", "1:Mine:0 2:Day2:1",
         true},
        {"an unknown key",
         R"([{"Id":1,"Name":"Day1","UnLock":true,"Stars":3},{"Id":2,"Name":"Day2","UnLock":true}])",
         "1:Day1:1 2:Day2:1", false},
        {"a record not shipped",
         R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true},{"Id":9,"Name":"Old"}])",
         "1:Day1:1 2:Day2:1 9:Old:0", true},
        {"an older, shorter save", R"([{"Id":1,"Name":"Day1","UnLock":false}])", "1:Day1:0 2:Day2:0", true},
        {"the first record missing", R"([{"Id":2,"Name":"Day2","UnLock":true}])", "1:Day1:1 2:Day2:1", true},
        {"empty", "[]", "1:Day1:1 2:Day2:0", true},
        {"a byte-order mark and spaces", kBom + "[ {\"Id\": 2, \"UnLock\": true} ]", "1:Day1:1 2:Day2:1",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::Write(file(), c.saved);
        world.log().Clear();
        std::vector<size_t> gained;
        PersistedTable<Day> table("Jsons/Day", "/Day.json");
        ASSERT_TRUE(table.Load([&](auto&, const std::vector<size_t>& g) { gained = g; }));
        EXPECT_TRUE(table.saveable());
        std::string records;
        for (const auto& r : table.records())
            records += (records.empty() ? "" : " ") + std::to_string(r->Id) + ":" + r->Name + ":" +
                       (r->UnLock ? "1" : "0");
        EXPECT_EQ(records, c.records);
        EXPECT_FALSE(fs::exists(file() + ".corrupt"));
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
        if (!c.rewritten) {
            EXPECT_EQ(TempFolder::Read(file()), c.saved);
            EXPECT_TRUE(gained.empty());
            continue;
        }
        // The completed table is what the file holds now, so the next start reads it as it is.
        std::vector<Day> plain;
        for (const auto& r : table.records()) plain.push_back(*r);
        EXPECT_EQ(TempFolder::Read(file()), kBom + engine::JsonMapper::ToJson(plain));
        PersistedTable<Day> again("Jsons/Day", "/Day.json");
        bool gainedAgain = false;
        ASSERT_TRUE(again.Load([&](auto&, const auto&) { gainedAgain = true; }));
        EXPECT_EQ(again.records().size(), table.records().size());
        EXPECT_FALSE(gainedAgain);
    }
}

TEST_F(PersistedTableTest, TheOwnerHearsWhichShippedRecordsASaveGainedBeforeItIsSaved) {
    TempFolder::Write(file(), R"([{"Id":1,"Name":"Day1","UnLock":true}])");
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    std::vector<size_t> gained;
    ASSERT_TRUE(table.Load([&](PersistedTable<Day>::Records& records, const std::vector<size_t>& g) {
        gained = g;
        records[g.front()]->UnLock = true;  // the owner's rule for new records
    }));
    EXPECT_EQ(gained, std::vector<size_t>{1});
    EXPECT_EQ(TempFolder::Read(file()),
              kBom + R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true}])");
}

// Nested brackets (40 KB of them) used to overflow the stack at every start, so the game could not
// start until the player deleted the file; now they are refused like any other damage.
TEST_F(PersistedTableTest, ACopyThatIsNotTheTablesShapeIsKeptAsideAndTheShippedTableTakesItsPlace) {
    std::string deepObjects;
    for (int i = 0; i < 20000; ++i) deepObjects += "{\"Id\":";
    deepObjects += "1" + std::string(20000, '}');
    for (const std::string& bad :
         {std::string("{\"Id\":1"), std::string("{\"Id\":1}"), kBom + "[{\"Id\":\"one\"}]",
          std::string("[1,2]"), std::string("[{\"Id\":1,\"UnLock\":\"yes\"}]"), std::string(""),
          std::string(20000, '[') + std::string(20000, ']'), "[" + deepObjects + "]"}) {
        SCOPED_TRACE(bad.substr(0, 40));
        fs::remove(file() + ".corrupt");
        TempFolder::Write(file(), bad);
        world.log().Clear();
        PersistedTable<Day> table("Jsons/Day", "/Day.json");
        ASSERT_TRUE(table.Load());
        EXPECT_TRUE(world.log().Contains(file(), engine::LogLevel::Error));
        if (bad.size() > 20000) {
            EXPECT_TRUE(world.log().Contains("nested more than 256 levels deep (the limit)"));
        }
        EXPECT_EQ(TempFolder::Read(file() + ".corrupt"), bad);
        EXPECT_EQ(TempFolder::Read(file()), kBom + kShipped);
        EXPECT_EQ(table.records().size(), 2u);
        EXPECT_TRUE(table.Save());
    }
}

TEST_F(PersistedTableTest, ASecondDamagedCopyIsKeptBesideTheFirstNeverOverIt) {
    const std::vector<std::string> damaged = {"[{\"Id\":1,", "not json", "{}"};
    for (const std::string& bad : damaged) {
        TempFolder::Write(file(), bad);
        PersistedTable<Day> table("Jsons/Day", "/Day.json");
        ASSERT_TRUE(table.Load());
    }
    EXPECT_EQ(TempFolder::Read(file() + ".corrupt"), damaged[0]);
    EXPECT_EQ(TempFolder::Read(file() + ".2.corrupt"), damaged[1]);
    EXPECT_EQ(TempFolder::Read(file() + ".3.corrupt"), damaged[2]);
    EXPECT_EQ(TempFolder::Read(file()), kBom + kShipped);
}

// Something is at the file's place but cannot be read: it may be the player's progress, so it stays
// exactly as it is, the shipped table plays, and no save of this run goes over it.
TEST_F(PersistedTableTest, ACopyThatCannotBeOpenedIsLeftAsItIsAndNothingIsSavedOverIt) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const std::string progress =
        R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true}])";
    const std::vector<Case> cases = {
        {"a folder in its place", [&] { fs::create_directories(file() + "/inside"); },
         "a folder is in its place"},
        {"no permission to read",
         [&] {
             TempFolder::Write(file(), progress);
             fs::permissions(file(), fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "no permission to read" && ::geteuid() == 0)
            continue;  // root reads anyway
        fs::remove_all(file());
        c.make();
        world.log().Clear();
        PersistedTable<Day> table("Jsons/Day", "/Day.json");
        ASSERT_TRUE(table.Load());
        EXPECT_TRUE(
            world.log().Contains(file() + ": cannot be opened (" + c.reason, engine::LogLevel::Error));
        ASSERT_EQ(table.records().size(), 2u);
        EXPECT_FALSE(table.records()[1]->UnLock);  // the shipped table, in memory
        EXPECT_FALSE(table.saveable());
        table.records()[1]->UnLock = true;
        EXPECT_FALSE(table.Save());
        EXPECT_TRUE(world.log().Contains("not saved", engine::LogLevel::Error));
        EXPECT_FALSE(fs::exists(file() + ".corrupt"));
        if (fs::is_directory(file())) {
            EXPECT_TRUE(fs::exists(file() + "/inside"));
        } else {
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(TempFolder::Read(file()), progress);
        }
    }
}

TEST_F(PersistedTableTest, TheTemporaryFileOfAnInterruptedSaveIsRemovedAtTheNextLoad) {
    TempFolder::Write(file(),
                      R"([{"Id":1,"Name":"Day1","UnLock":true},{"Id":2,"Name":"Day2","UnLock":true}])");
    TempFolder::Write(file() + ".tmp", "[{\"Id\":1,\"Na");  // killed half-way through a save
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    EXPECT_TRUE(table.records()[1]->UnLock);  // the last whole save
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
    PersistedTable<Day> table("Jsons/Day", "/Day.json");
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.records().size(), 2u);
    fs::remove(file());
    fs::create_directories(file());  // a folder where the file should be: nothing can be written there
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
