// Font lookup through fontconfig, measuring and rendering mixed-script text, and the text cache.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/FontLibrary.h"

namespace engine {
namespace {

// The default font is a system package; when it is missing the log already says which one.
class FontLibraryTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so fonts() can dereference
    // Default() without a check of its own.
    void SetUp() override { ASSERT_NE(FontLibrary::Default(), nullptr); }
    FontLibrary& fonts() { return *FontLibrary::Default(); }
};

// Counts the pixels that are more than half opaque, leaving out the faint edges of glyphs. The
// pixels are read as one run of width * height.
int InkPixels(const Bitmap& image) {
    return static_cast<int>(std::count_if(image.data(), image.data() + image.width() * image.height(),
                                          [](Pixel p) { return p.a > 128; }));
}

// A plain TEST and not the fixture, so it runs even where the default font is missing. The message
// has to name both the family asked for and the package.
TEST(FontLibraryOpen, MissingFamilyNamesThePackageToInstall) {
    std::string error;
    EXPECT_EQ(FontLibrary::Open("Latchkey No Such Family", &error), nullptr);
    EXPECT_NE(error.find("Latchkey No Such Family"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
}

TEST_F(FontLibraryTest, DefaultFamilyCoversEveryScriptTheGameShips) {
    Font* font = fonts().Get(20);
    ASSERT_NE(font, nullptr);
    // One sample for plain and accented Latin, simplified and traditional Chinese, both Japanese
    // kana and Korean.
    for (char32_t c : {U'A', U'é', U'中', U'開', U'あ', U'カ', U'한'}) {
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    }
    EXPECT_GT(font->ascent(), 0);
    // One pixel of slack allows for the two heights being rounded separately.
    EXPECT_GE(font->lineHeight(), font->height() - 1);
    // Sizes out of range give null and are not moved to the nearest usable size.
    EXPECT_EQ(fonts().Get(0), nullptr);
    EXPECT_EQ(fonts().Get(5000), nullptr);
}

// Every size shares the library's one face, set to the size for each call: sizes used in turn
// measure and draw exactly as a library that only ever drew that size.
TEST_F(FontLibraryTest, SizesUsedInTurnDrawAsIfEachWereTheOnlyOne) {
    std::string error;
    auto mixed = FontLibrary::Open(FontLibrary::kDefaultFamily, &error);
    ASSERT_NE(mixed, nullptr) << error;
    // With a cache, the second 20 and the second 48 could be answered from the first and would
    // prove nothing.
    mixed->SetCacheBudget(0);  // every call draws
    const char* const text = "钥匙 Key 한";
    // The sizes go up and down, and 20 and 48 return after others, so a size left over from the
    // previous call would show.
    const int sizes[] = {20, 48, 13, 20, 31, 48};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        // A new library for each pass, which has never been set to another size.
        auto alone = FontLibrary::Open(FontLibrary::kDefaultFamily, &error);
        ASSERT_NE(alone, nullptr) << error;
        const Font& a = *mixed->Get(size);
        const Font& b = *alone->Get(size);
        EXPECT_EQ(a.ascent(), b.ascent());
        EXPECT_EQ(a.descent(), b.descent());
        EXPECT_EQ(a.lineHeight(), b.lineHeight());
        EXPECT_EQ(mixed->MeasureText(text, size), alone->MeasureText(text, size));
        EXPECT_TRUE(mixed->RenderText(text, size, {0.2f, 0.4f, 0.6f, 1}) ==
                    alone->RenderText(text, size, {0.2f, 0.4f, 0.6f, 1}));
    }
}

TEST_F(FontLibraryTest, MeasureTextGrowsWithTheStringAndTheSize) {
    const char* growing[] = {"A", "AB", "AB中", "AB中あ", "AB中あ한", "AB中あ한 wide"};
    // The loop compares "A" with this empty text first, so an empty string must measure no width
    // but a full line of height.
    TextSize previous = fonts().MeasureText("", 24);
    EXPECT_EQ(previous.width, 0);
    for (const char* text : growing) {
        const TextSize size = fonts().MeasureText(text, 24);
        EXPECT_GT(size.width, previous.width) << text;
        EXPECT_EQ(size.height, previous.height) << text;  // still one line
        previous = size;
    }
    EXPECT_GT(fonts().MeasureText("AB中", 48).width, fonts().MeasureText("AB中", 24).width);

    const TextSize one = fonts().MeasureText("开始游戏", 24);
    const TextSize two = fonts().MeasureText("开始\n开始游戏", 24);
    EXPECT_EQ(two.width, one.width);  // the widest line
    // A second line adds the font's line height, not the height of a one-line box.
    EXPECT_EQ(two.height, one.height + fonts().Get(24)->lineHeight());
}

TEST_F(FontLibraryTest, RenderedTextFillsTheMeasuredBoxInOneColour) {
    const Color teal = Color::FromBytes(20, 160, 150);
    // The samples cover mixed scripts, two centred lines of different width, and spaces at both
    // ends, which must count in the box.
    for (const char* text : {"Start 开始", "スタート\n시작", "  padded  "}) {
        const Bitmap image = fonts().RenderText(text, 28, teal, TextAlign::Center);
        const TextSize box = fonts().MeasureText(text, 28);
        EXPECT_EQ(image.width(), box.width) << text;
        EXPECT_EQ(image.height(), box.height) << text;
        EXPECT_GT(InkPixels(image), 50) << text;
        // Straight alpha: the glyph shapes live in alpha only, never in darker colour.
        EXPECT_TRUE(std::all_of(image.data(), image.data() + image.width() * image.height(), [](Pixel p) {
            // Transparent pixels are checked too: the whole box carries the text colour.
            return p.r == 20 && p.g == 160 && p.b == 150;
        })) << text;
    }
    // Unlike its measured box, which is one line high, the image of an empty text has no pixels.
    EXPECT_TRUE(fonts().RenderText("", 28, teal).empty());
}

TEST_F(FontLibraryTest, CachedTextTakesEachCallsColourAndKeepsSizesAndAlignmentsApart) {
    fonts().ClearCache();
    const Bitmap small = fonts().RenderText("Hi 你好", 16, {1, 1, 1, 1});
    const Bitmap large = fonts().RenderText("Hi 你好", 32, {1, 1, 1, 1});
    EXPECT_GT(large.width(), small.width());

    // Only the place of the short second line differs between these two, so a cache that ignored
    // the alignment would return the same picture twice.
    const Bitmap left = fonts().RenderText("wide line\nx", 20, {1, 1, 1, 1}, TextAlign::Left);
    const Bitmap right = fonts().RenderText("wide line\nx", 20, {1, 1, 1, 1}, TextAlign::Right);
    EXPECT_NE(left, right);

    // Same text and size as small, now in other colours: the shapes must match, with alpha scaled
    // by the colour's own alpha. At 0.5 the halves may round either way.
    const Bitmap red = fonts().RenderText("Hi 你好", 16, {1, 0, 0, 1});
    const Bitmap halfBlue = fonts().RenderText("Hi 你好", 16, {0, 0, 1, 0.5f});
    ASSERT_EQ(red.width(), small.width());
    for (int i = 0; i < red.width() * red.height(); ++i) {
        ASSERT_EQ(red.data()[i].a, small.data()[i].a);
        ASSERT_NEAR(halfBlue.data()[i].a, small.data()[i].a / 2, 1);
    }
    EXPECT_EQ(red.Get(red.width() / 2, red.height() / 2).r, 255);
}

TEST_F(FontLibraryTest, CacheStaysWithinItsBudget) {
    fonts().ClearCache();
    fonts().SetCacheBudget(16 * 1024);
    // The number makes each label a different text, so every call adds a new entry and older ones
    // have to make room.
    for (int i = 0; i < 60; ++i) fonts().RenderText("label " + std::to_string(i) + " 标签", 24, {0, 0, 0, 1});
    EXPECT_GT(fonts().cacheBytes(), 0u);
    EXPECT_LE(fonts().cacheBytes(), 16u * 1024);
    // Text too big for the budget still renders; it just is not kept.
    EXPECT_FALSE(fonts().RenderText(std::string(200, 'W'), 64, {0, 0, 0, 1}).empty());
    EXPECT_LE(fonts().cacheBytes(), 16u * 1024);
    // The fixture uses the default library, so the budget is raised to 8 MiB again for the tests
    // that follow.
    fonts().SetCacheBudget(8u << 20);
    fonts().ClearCache();
    EXPECT_EQ(fonts().cacheBytes(), 0u);
}

}  // namespace
}  // namespace engine
