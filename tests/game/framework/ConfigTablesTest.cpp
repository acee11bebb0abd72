// The configuration tables: the load frame every kind shares (missing text, second load, text the
// mapper cannot read), and each kind's indexing: the first of a repeated key wins in a one-key
// table, a repeated pair of keys stops a two-key table, groups and lists keep the file order.
#include <gtest/gtest.h>

#include <memory>

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/CCfg1GroupMgrTemplate.h"
#include "game/framework/CCfg1KeyMgrTemplate.h"
#include "game/framework/CCfg2KeyMgrTemplate.h"
#include "game/framework/CCfgListMgrTemplate.h"
#include "tests/support/World.h"

namespace Zelvo {
namespace {

// One record type serves the four tables below, and the tests look rows up by ID, by ID and Name
// together, or by position. Both key methods read the fields at the time of the call, so a row has
// its key only once the mapper has filled it in.
struct Row : ITabItemWith2Key<int, std::string> {
    int ID = 0;
    std::string Name;
    int Value = 0;

    int GetKey1() const override { return ID; }
    std::string GetKey2() const override { return Name; }

    // The names given here are the JSON keys. They must match the texts in the tests, because a
    // record that lacks one of them makes the whole load fail.
    static void Reflect(engine::TypeBuilder<Row>& type) {
        type.Field("ID", &Row::ID).Field("Name", &Row::Name).Field("Value", &Row::Value);
    }
};

// The four tables have empty bodies, so the tests below exercise the templates alone. Each class
// passes itself as the first template argument.
class RowsById : public CCfg1KeyMgrTemplate<RowsById, int, Row> {};
class RowsByIdAndName : public CCfg2KeyMgrTemplate<RowsByIdAndName, int, std::string, Row> {};
class RowGroups : public CCfg1GroupMgrTemplate<RowGroups, int, Row> {};
class RowList : public CCfgListMgrTemplate<RowList, Row> {};

// The asset is shared, and callers hand Init the raw pointer from get(). A temporary made in the
// call lives until the full expression ends, so it outlasts Init. The origin set here supplies the
// path that the log must name when the text cannot be read.
std::shared_ptr<engine::TextAsset> Text(const std::string& json) {
    auto text = std::make_shared<engine::TextAsset>(json);
    text->SetOrigin("text", "Configs/TestCfg");
    return text;
}

// Values in file order: what the table holds, however it indexes it.
std::vector<int> Values(const RowsById& table) {
    std::vector<int> out;
    for (const auto& [key, row] : table.ItemTable()) out.push_back(row.Value);
    return out;
}
// Walks the first key and then the second, so values come out grouped by ID whatever the order of
// the text. Records (1,b)=1, (2,b)=2, (1,a)=3 give 3, 1, 2.
std::vector<int> Values(const RowsByIdAndName& table) {
    std::vector<int> out;
    for (const auto& [key1, group] : table.ItemTable()) {
        for (const auto& [key2, row] : group) out.push_back(row.Value);
    }
    return out;
}
// Flattens group after group, keeping the order inside a group, so a typed test can compare this
// table with the other kinds.
std::vector<int> Values(const RowGroups& table) {
    std::vector<int> out;
    for (const auto& [key, group] : table.ItemTable()) {
        for (const Row& row : group) out.push_back(row.Value);
    }
    return out;
}
std::vector<int> Values(const RowList& table) {
    std::vector<int> out;
    for (const Row& row : table.ItemTable()) out.push_back(row.Value);
    return out;
}

// The keys are distinct and ascending, so a sorted table and a plain list both give the values 10,
// 20. That lets one expectation serve the four kinds.
const char* const kTwoRows = R"([{"ID":1,"Name":"a","Value":10},{"ID":2,"Name":"b","Value":20}])";

// Runs the same load checks on each kind of table. The world is declared before the table, so it
// is built first and destroyed last, and the log is there for the table's whole life.
template <typename Table>
class ConfigTableFrame : public ::testing::Test {
protected:
    // The body runs after the members are built, so Row is registered with the world already in
    // place and before a test loads text.
    ConfigTableFrame() { engine::TypeRegistry::Register<Row>("Row"); }
    engine::testing::World world;
    Table table;
};

using TableKinds = ::testing::Types<RowsById, RowsByIdAndName, RowGroups, RowList>;
TYPED_TEST_SUITE(ConfigTableFrame, TableKinds);

// A null text does not use up the one load a table allows: the same table accepts a text
// afterwards. The message is matched with its {0} as written and at Info level, although its text
// begins with [ERROR].
TYPED_TEST(ConfigTableFrame, MissingTextIsLoggedAndLeavesTheTableEmpty) {
    EXPECT_FALSE(this->table.Init(nullptr));
    EXPECT_TRUE(this->world.log().Contains("[ERROR] Failed to init TabManager:{0}, text is null",
                                           engine::LogLevel::Info));
    EXPECT_TRUE(this->table.ItemTable().empty());
    EXPECT_TRUE(this->table.Init(Text(kTwoRows).get()));  // a later text still loads
}

// The second text has a new key, 3, so a load that merged or replaced rows would show up as 30 in
// the values.
TYPED_TEST(ConfigTableFrame, ASecondLoadIsLoggedAndChangesNothing) {
    ASSERT_TRUE(this->table.Init(Text(kTwoRows).get()));
    EXPECT_FALSE(this->table.Init(Text(R"([{"ID":3,"Name":"c","Value":30}])").get()));
    EXPECT_TRUE(this->world.log().Contains("[ERROR] Failed to init TabManager:{0}, already inited",
                                           engine::LogLevel::Info));
    EXPECT_EQ(Values(this->table), (std::vector<int>{10, 20}));
}

// Unlike the null and second-load messages, this failure is logged at Error level and names the
// asset's path.
TYPED_TEST(ConfigTableFrame, TextTheMapperCannotReadIsLoggedAndLeavesTheTableEmpty) {
    // The fifth text gives an ID as a string and the sixth gives a fraction for an int. In the
    // fourth and fifth the first record is good, so the empty table shows that no row is kept
    // unless the whole text can be read.
    const char* const unreadable[] = {
        "",
        "[{\"ID\":1,",
        R"({"ID":1,"Name":"a","Value":10})",                        // a record, not a list
        R"([{"ID":1,"Name":"a","Value":10},{"ID":2,"Name":"b"}])",  // the second lacks a field
        R"([{"ID":1,"Name":"a","Value":10},{"ID":"2","Name":"b","Value":1}])",
        R"([{"ID":1.5,"Name":"a","Value":10}])",
    };
    // One table goes through the whole list. If a failed text counted as a load, the next Init
    // would report "already inited" at Info level and the count of errors would be 0, not 1.
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        this->world.log().Clear();
        EXPECT_FALSE(this->table.Init(Text(text).get()));
        EXPECT_TRUE(this->table.ItemTable().empty());
        ASSERT_EQ(this->world.log().Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(this->world.log().Contains("[ERROR] Failed to init TabManager: Configs/TestCfg",
                                               engine::LogLevel::Error));
    }
}

// For tests of behaviour that differs between the kinds; they build their own tables.
class ConfigTables : public ::testing::Test {
protected:
    ConfigTables() { engine::TypeRegistry::Register<Row>("Row"); }
    engine::testing::World world;
};

// A repeated key is not a failure here: Init still returns true, the second record with ID 3 is
// dropped, and ID 1 after it is loaded.
TEST_F(ConfigTables, OneKeyKeepsTheFirstRecordOfARepeatedKeyAndGoesOn) {
    RowsById table;
    EXPECT_TRUE(table.Init(Text(R"([{"ID":3,"Name":"first","Value":1},{"ID":3,"Name":"again","Value":2},
                                    {"ID":1,"Name":"one","Value":3}])")
                               .get()));
    ASSERT_EQ(world.log().Entries().size(), 1u);
    EXPECT_EQ(world.log().Entries()[0].message,
              "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}");
    EXPECT_EQ(world.log().Entries()[0].level, engine::LogLevel::Info);
    ASSERT_NE(table.GetConfig(3), nullptr);
    EXPECT_EQ(table.GetConfig(3)->Name, "first");
    // The index operator looks up by key, not by position, and gives a pointer as GetConfig does.
    EXPECT_EQ(table[1]->Name, "one");
    EXPECT_EQ(table.GetConfig(2), nullptr);
    EXPECT_FALSE(table.Has(2));
    EXPECT_TRUE(table.Has(1));
    EXPECT_EQ(Values(table), (std::vector<int>{3, 1}));  // ascending keys
}

// The fourth record repeats the pair (1,b), so loading stops there and Init returns false. The
// three rows already indexed stay, and ID 3 is not reached. A caller that gets false may therefore
// hold a partly filled table.
TEST_F(ConfigTables, TwoKeysStopAtARepeatedPairKeepingWhatCameBefore) {
    RowsByIdAndName table;
    EXPECT_FALSE(table.Init(Text(R"([{"ID":1,"Name":"b","Value":1},{"ID":2,"Name":"b","Value":2},
                                     {"ID":1,"Name":"a","Value":3},{"ID":1,"Name":"b","Value":4},
                                     {"ID":3,"Name":"c","Value":5}])")
                                .get()));
    EXPECT_TRUE(world.log().Contains(
        "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}", engine::LogLevel::Info));
    EXPECT_EQ(Values(table), (std::vector<int>{3, 1, 2}));  // the record after the repeat never came in
    // The value is still 1, so the repeat with 4 did not overwrite the first record.
    EXPECT_EQ(table.GetConfig(1, "b")->Value, 1);
    EXPECT_EQ(table(1, "a")->Value, 3);
    EXPECT_TRUE(table.Has(2, "b"));
    // Both keys must match: the name "a" exists, but under ID 1.
    EXPECT_FALSE(table.Has(2, "a"));
    EXPECT_FALSE(table.Has(3, "c"));
    EXPECT_EQ(table.GetConfig(3, "c"), nullptr);
    ASSERT_NE(table.GetGroup(1), nullptr);
    // Indexing with the first key alone gives the inner group; ID 1 holds "b" and "a".
    EXPECT_EQ(table[1]->size(), 2u);
    EXPECT_EQ(table.GetGroup(4), nullptr);
}

// The pair (2,x) occurs twice, which these two kinds accept without a log entry. Loading both
// tables from one asset also shows that a load leaves the text usable.
TEST_F(ConfigTables, GroupsAndListsKeepTheFileOrder) {
    const auto text = Text(R"([{"ID":2,"Name":"x","Value":1},{"ID":1,"Name":"y","Value":2},
                               {"ID":2,"Name":"x","Value":3},{"ID":2,"Name":"z","Value":4}])");
    RowGroups groups;
    ASSERT_TRUE(groups.Init(text.get()));
    ASSERT_NE(groups.GetGroup(2), nullptr);
    std::vector<int> two;
    for (const Row& row : *groups[2]) two.push_back(row.Value);
    // The records with ID 2 stand first, third and fourth in the text, and their values keep that
    // order.
    EXPECT_EQ(two, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(groups.GetGroup(1)->size(), 1u);
    EXPECT_EQ(groups.GetGroup(3), nullptr);

    RowList list;
    ASSERT_TRUE(list.Init(text.get()));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list[1]->Name, "y");
    // List positions count from zero, so 4 is one past the last of four rows and gives null.
    EXPECT_EQ(list[4], nullptr);
    EXPECT_TRUE(world.log().Entries().empty());
}

}  // namespace
}  // namespace Zelvo
