// The JSON reader's depth limit: documents nested deeper than JsonValue::kMaxDepth are refused
// with the place and the limit before any tree is built (each reader of a tree recurses once per
// level, so a file of brackets used to overflow the stack), while every depth up to the limit
// reads, and brackets inside strings do not count.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/JsonValue.h"

namespace engine {
namespace {

std::string Arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"k\":";
    text += "0";
    return text + std::string(static_cast<size_t>(depth), '}');
}

// Objects holding arrays holding objects..., `depth` levels in all.
std::string Mixed(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += i % 2 ? "[" : "{\"k\":";
        close = (i % 2 ? "]" : "}") + close;
    }
    return open + "1" + close;
}

TEST(JsonValue, DocumentsDeeperThanTheLimitAreRefusedNamingTheLimit) {
    constexpr int kLimit = JsonValue::kMaxDepth;
    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    const Case cases[] = {
        {"arrays at the limit", Arrays(kLimit), true},
        {"arrays one past it", Arrays(kLimit + 1), false},
        {"objects at the limit", Objects(kLimit), true},
        {"objects one past it", Objects(kLimit + 1), false},
        {"mixed at the limit", Mixed(kLimit), true},
        {"mixed one past it", Mixed(kLimit + 1), false},
        {"20,000 arrays (a 40 KB file)", Arrays(20000), false},
        {"100,000 objects", Objects(100000), false},
        {"a byte-order mark before deep arrays", "\xEF\xBB\xBF" + Arrays(30000), false},
        {"deep and unclosed", std::string(50000, '['), false},
        {"brackets in strings", "[\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"]",
         true},
        {"siblings do not add up", "[" + Arrays(kLimit - 1) + "," + Arrays(kLimit - 1) + "]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonValue value;
        std::string error;
        EXPECT_EQ(JsonValue::Parse(c.text, &value, &error), c.reads) << error;
        EXPECT_EQ(JsonValue::CheckDepth(c.text, &error), c.reads) << error;
        if (!c.reads) {
            EXPECT_NE(error.find("nested more than 256 levels deep (the limit)"), std::string::npos) << error;
        }
    }
}

TEST(JsonValue, TheRefusalSaysWhereTheLimitWasPassed) {
    JsonValue value;
    std::string error;
    ASSERT_FALSE(JsonValue::Parse("{\"a\": \"[[\", \"b\": " + Arrays(300) + "}", &value, &error));
    // The object is the first level, so the 256th array (byte 16 + 256) is the 257th level.
    EXPECT_NE(error.find("at byte 272"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
