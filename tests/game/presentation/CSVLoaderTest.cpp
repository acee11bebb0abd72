// The spreadsheet reader: records and cells (empty cells, trailing commas, comments, quoted cells
// over commas and lines), the queries, and the errors asked of an unread, empty or too small table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/presentation/LTCSVLoader.h"

namespace {

using Cells = std::vector<std::string>;

TEST(LTCSVLoader, CutsRecordsIntoCells) {
    struct Case {
        const char* text;
        std::vector<Cells> records;
    };
    // A trailing comma adds no cell, so "a,b," gives two, while the gap in "a,,b" stays as an
    // empty one. Blank lines and # lines yield no record. Inside quotes a # is plain text, and a
    // bare \n comes back as \r\n.
    const Case cases[] = {
        {"a,b,", {{"a", "b"}}},
        {"a,,b", {{"a", "", "b"}}},
        {"# a comment\na", {{"a"}}},
        {"a\r\n\r\nb\r\n", {{"a"}, {"b"}}},
        {R"(k,"one, two",x)", {{"k", "one, two", "x"}}},
        {R"(k,"say ""hi""")", {{"k", "say \"hi\""}}},
        {"k,\"two\nlines\",x\nnext", {{"k", "two\r\nlines", "x"}, {"next"}}},
        {"k,\"# not a comment\n# inside\"", {{"k", "# not a comment\r\n# inside"}}},
    };
    for (const Case& c : cases) {
        LTCSVLoader csv;
        csv.ReadMultiLine(c.text);
        EXPECT_EQ(csv.records(), c.records) << c.text;
    }
}

TEST(LTCSVLoader, AnswersQueriesWithinEachRecord) {
    LTCSVLoader csv;
    // Record 0 is the header, so t1 is record 1, "short" is record 2 with a single cell, and t2 is
    // record 3.
    csv.ReadMultiLine("KEY,CN,EN\nt1,甲,one\nshort\nt2,乙,one");
    EXPECT_EQ(csv.GetRow(), 4);
    EXPECT_EQ(csv.GetCol(), 3);
    EXPECT_EQ(csv.GetFirstIndexAtCol("t2", 0), 3);
    EXPECT_EQ(csv.GetFirstIndexAtCol("missing", 0), -1);
    EXPECT_EQ(csv.GetIndexsAtCol("one", 2), (std::vector<int>{1, 3})) << "the short record has no column 2";
    EXPECT_EQ(csv.GetFirstIndexAtRow("EN", 0), 2);
    EXPECT_EQ(csv.GetFirstIndexAtRow("one", 2), -1) << "a short record is searched only as far as it goes";
    EXPECT_EQ(csv.GetIndexsAtRow("one", 1), (std::vector<int>{2}));
    // The column comes first: column 1 of record 3.
    EXPECT_EQ(csv.GetValueAt(1, 3), "乙");
}

TEST(LTCSVLoader, ReportsItsOwnErrors) {
    // Returns the text of the thrown error, including types derived from std::logic_error. A query
    // that throws nothing yields "(no error)", which fails the comparison instead of passing
    // unnoticed.
    auto message = [](auto&& query) -> std::string {
        try {
            query();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "(no error)";
    };
    LTCSVLoader unread;
    EXPECT_EQ(message([&] { unread.GetRow(); }), "table尚未初始化,请检查是否成功读取");
    LTCSVLoader empty;
    // Text holding only a comment counts as read but leaves no records, so its message differs
    // from that of a loader never given input.
    empty.ReadMultiLine("# only a comment\n");
    EXPECT_EQ(message([&] { empty.GetCol(); }), "table内容为空");

    LTCSVLoader csv;
    csv.ReadMultiLine("KEY,CN,EN\nshort");
    // Two records, the first three cells wide: column 3 and row 2 are each one past the last valid
    // index.
    EXPECT_EQ(message([&] { csv.GetFirstIndexAtCol("x", 3); }), "参数错误：col大于最大行");
    EXPECT_EQ(message([&] { csv.GetIndexsAtCol("x", -1); }), "参数错误：col大于最大行");
    EXPECT_EQ(message([&] { csv.GetFirstIndexAtRow("x", 2); }), "参数错误：cow大于最大列");
    EXPECT_EQ(message([&] { csv.GetIndexsAtRow("x", 2); }), "参数错误：cow大于最大列");
    EXPECT_EQ(message([&] { csv.GetValueAt(0, 2); }), "参数错误：row大于最大列");
    EXPECT_EQ(message([&] { csv.GetValueAt(3, 0); }), "参数错误：col大于最大行");
    EXPECT_EQ(message([&] { csv.GetValueAt(1, 1); }), "参数错误：col大于最大行")
        << "the short record's own bounds, not the first record's";
}

TEST(LTCSVLoader, AMissingFileReadsNothingAndTheHelpersCount) {
    LTCSVLoader csv;
    EXPECT_FALSE(csv.ReadFile("/nonexistent/Localizedtest.csv"));
    // Counts occurrences of the whole two-quote string, so four quote characters give 2.
    EXPECT_EQ(LTCSVLoader::containsNumber("a\"\"b\"\"", "\"\""), 2);
    EXPECT_EQ(LTCSVLoader::containsNumber("", "x"), 0);
    EXPECT_TRUE(LTCSVLoader::isQuoteContained("a\"b"));
    EXPECT_FALSE(LTCSVLoader::isQuoteContained(""));
    EXPECT_TRUE(LTCSVLoader::isQuoteAdjacent("a\"\"b"));
    EXPECT_FALSE(LTCSVLoader::isQuoteAdjacent("a\"b"));
}

}  // namespace
