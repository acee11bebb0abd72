// Table records to and from JSON: declaration order, compact output, strict reading, BOM.
#include <gtest/gtest.h>

#include "engine/reflect/JsonMapper.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Round-trips and parses vectors of one small record whose fields cover an int, a string, a bool,
// a float and a list. Reflect supplies the JSON keys, and the fixture registers the type before
// each test body runs. Reading reports success as a bool and explains a refusal through an error
// string, which the tests match by substring.
struct Row {
    int id = 0;
    std::string name;
    bool isPass = false;
    float score = 0;
    std::vector<int> stars;
    // The order of these Field calls is the key order the first test's expected text spells out,
    // so moving one breaks that literal.
    static void Reflect(TypeBuilder<Row>& t) {
        t.Field("id", &Row::id)
            .Field("name", &Row::name)
            .Field("isPass", &Row::isPass)
            .Field("score", &Row::score)
            .Field("stars", &Row::stars);
    }
    // Compares floats exactly, so the round trip passes only if 0.1f comes back as the same value.
    friend bool operator==(const Row&, const Row&) = default;
};

class JsonMapperTest : public ::testing::Test {
protected:
    JsonMapperTest() { TypeRegistry::Register<Row>("Row"); }
    World world;
};

TEST_F(JsonMapperTest, WritesCompactJsonInDeclarationOrderAndReadsItBack) {
    // 0.1f must be written as 0.1, not as the longer digits it gets when widened to double, and an
    // empty list still writes its key with [].
    std::vector<Row> rows{{1, "第 1 天", true, 0.1f, {1, 2}}, {2, "Day 2", false, 2.5f, {}}};
    std::string text = JsonMapper::ToJson(rows);
    EXPECT_EQ(text, R"([{"id":1,"name":"第 1 天","isPass":true,"score":0.1,"stars":[1,2]},)"
                    R"({"id":2,"name":"Day 2","isPass":false,"score":2.5,"stars":[]}])");
    std::vector<Row> back;
    std::string error;
    ASSERT_TRUE(JsonMapper::FromJson(text, &back, &error)) << error;
    EXPECT_EQ(back, rows);
}

TEST_F(JsonMapperTest, AcceptsByteOrderMarkExtraKeysAndAnyKeyOrder) {
    // An unknown key is skipped, though a missing one is refused in the next test; score also
    // takes a number without a decimal point.
    std::string text =
        "\xEF\xBB\xBF[ {\"stars\":[3], \"score\": 1, \"isPass\": false, \"name\": \"x\", \"id\": 5, "
        "\"extra\": {\"ignored\": true}} ]";
    std::vector<Row> rows;
    std::string error;
    ASSERT_TRUE(JsonMapper::FromJson(text, &rows, &error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_FLOAT_EQ(rows[0].score, 1.0f);
}

TEST_F(JsonMapperTest, StrictReadingNamesTheRecordAndKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Paths count records from zero: a missing key is reported at its record (/0), a bad value at
    // its key (/0/id), and a wrong outermost type at the root (/).
    const Case cases[] = {
        {R"([{"id":1,"name":"a","isPass":true,"score":1}])", "Row: /0: Row has no key \"stars\""},
        {R"([{"id":"1","name":"a","isPass":true,"score":1,"stars":[]}])",
         "Row: /0/id: expected an integer, got string"},
        {R"([{"id":1.5,"name":"a","isPass":true,"score":1,"stars":[]}])",
         "Row: /0/id: expected a whole number"},
        {R"([{"id":1,"name":"a","isPass":1,"score":1,"stars":[]}])", "Row: /0/isPass: expected a boolean"},
        {R"({"id":1})", "Row: /: expected an array, got object"},
        {R"([{"id":1,)", "invalid JSON"},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows;
        std::string error;
        EXPECT_FALSE(JsonMapper::FromJson(c.text, &rows, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);  // the caller decides what to log
}

TEST_F(JsonMapperTest, IntegersReadAcrossTheirWholeRangeAndNoFurther) {
    struct Case {
        const char* id;
        bool ok;
    };
    // Both ends of a 32-bit int, then one step past each. 2147483648 must be refused, not wrapped
    // to -2147483648.
    const Case cases[] = {
        {"-1", true},           {"0", true},           {"-2147483648", true}, {"2147483647", true},
        {"-2147483649", false}, {"2147483648", false},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows;
        std::string error;
        std::string text =
            std::string(R"([{"id":)") + c.id + R"(,"name":"a","isPass":true,"score":1,"stars":[-3]}])";
        EXPECT_EQ(JsonMapper::FromJson(text, &rows, &error), c.ok) << c.id << ": " << error;
        if (c.ok) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(std::to_string(rows[0].id), c.id);
            EXPECT_EQ(rows[0].stars, std::vector<int>{-3});
        } else {
            EXPECT_NE(error.find("integer out of range"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace engine::testing
