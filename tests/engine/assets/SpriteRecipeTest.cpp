// Drawing recipes: each shape, fill, outline and shadow checked at known pixels, and captions
// rendered, centred and shrunk to fit inside their sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/SpriteRecipe.h"

namespace engine {
namespace {

// Recipes are built by small helpers, rasterised and judged at chosen pixels instead of against
// stored pictures. Make gives the plain sprite, and the With helpers take a recipe by value and
// return the changed copy, so calls nest and each case reads as one expression. Glyph shapes
// depend on the font, so most caption tests use FindInk to measure the box that the caption's
// colour covers. Expected pixels hold straight colour, not premultiplied: half-transparent red is
// 255, 0, 0, 128.
constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// All other fields keep their defaults, so a probe sees just what its case adds.
SpriteRecipe Make(int w, int h, SpriteShape shape, Color fill) {
    SpriteRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.shape = shape;
    recipe.fill.color = fill;
    return recipe;
}

SpriteRecipe Pointing(Direction direction) {
    SpriteRecipe recipe = Make(32, 32, SpriteShape::Triangle, {1, 0, 0, 1});
    recipe.pointing = direction;
    return recipe;
}

// The recipe's own fill colour stays as the start of the gradient; `to` is its far end.
SpriteRecipe WithGradient(SpriteRecipe recipe, Gradient gradient, Color to) {
    recipe.fill.gradient = gradient;
    recipe.fill.to = to;
    return recipe;
}

SpriteRecipe WithOutline(SpriteRecipe recipe, float width, Color colour) {
    recipe.outline = {width, colour};
    return recipe;
}

// The shadow's colour is left at its default, which the hard shadow case pins down as black with
// an alpha of about 89.
SpriteRecipe WithShadow(SpriteRecipe recipe, Vec2 offset, float blur) {
    recipe.shadow.enabled = true;
    recipe.shadow.offset = offset;
    recipe.shadow.blur = blur;
    return recipe;
}

// Half the shorter side is 10, the largest radius that fits. Rounded(500) must therefore look like
// a capsule, with (2, 2) clear and (20, 0) still filled.
SpriteRecipe Rounded(float radius) {
    SpriteRecipe recipe = Make(40, 20, SpriteShape::RoundedRect, {0, 0, 1, 1});
    recipe.cornerRadius = radius;
    return recipe;
}

// The box is x, y, width, height in sprite pixels, and the rotation is in degrees. Layers are
// appended, so in a nested call the inner layer lies beneath the outer one.
SpriteRecipe WithLayer(SpriteRecipe recipe, Rect box, Color fill, float rotation = 0,
                       SpriteShape shape = SpriteShape::Rect) {
    SpriteLayer layer;
    layer.box = box;
    layer.fill.color = fill;
    layer.rotation = rotation;
    layer.shape = shape;
    recipe.layers.push_back(layer);
    return recipe;
}

// Coordinates count from the top left pixel, with y growing downwards.
struct Probe {
    int x, y;
    Pixel expected;
    int tolerance = 2;  // per channel; edge pixels get more
};

struct RecipeCase {
    const char* name;
    SpriteRecipe recipe;
    std::vector<Probe> probes;
};

// The probes follow from the geometry. A circle in a 40x20 sprite has diameter 20 and spans
// columns 10 to 29, so 5 and 34 are clear. An outline of 2 covers pixels 0 and 1, and pixel 2
// shows the fill. A hard shadow 4 below leaves the shape 36 rows: row 35 is white, row 37 shadow.
// The 40x6 bar turned by 45 degrees about (20, 20) passes through (10, 10) and (30, 30), while the
// other diagonal stays clear.
TEST(RasterizeRecipe, ShapesFillsOutlinesAndShadowsAtKnownPixels) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    // Gradient cases use 33 pixels along the gradient so that pixel 16 lies exactly halfway: 16 /
    // 32 = 0.5, and red to blue gives 127.5, rounded to 128, in both channels. Half-transparent
    // black over white gives the same 128 with full alpha. Probes on curved edges carry a wider
    // tolerance, because the pixel there is only partly covered.
    const RecipeCase cases[] = {
        {"rect fills to its corners",
         Make(32, 16, SpriteShape::Rect, red),
         {{16, 8, kRed}, {0, 0, kRed}, {31, 15, kRed}}},
        {"rounded rect clears its corners",
         Rounded(8),
         {{20, 10, kBlue},
          {0, 0, kClear},
          {39, 19, kClear},
          {39, 0, kClear},
          {20, 0, kBlue},
          {0, 10, kBlue}}},
        {"corner radius is clamped to a capsule",
         Rounded(500),
         {{20, 10, kBlue}, {0, 0, kClear}, {2, 2, kClear}, {0, 10, kBlue, 8}, {20, 0, kBlue}}},
        {"ellipse touches the middle of every side",
         Make(40, 20, SpriteShape::Ellipse, {0, 1, 0, 1}),
         {{20, 10, {0, 255, 0, 255}},
          {0, 0, kClear},
          {2, 2, kClear},
          {20, 0, {0, 255, 0, 255}, 40},
          {0, 10, {0, 255, 0, 255}, 60}}},
        {"circle keeps to the shorter side",
         Make(40, 20, SpriteShape::Circle, red),
         {{20, 10, kRed}, {5, 10, kClear}, {34, 10, kClear}, {20, 0, kRed, 40}}},
        {"capsule ends are half circles",
         Make(60, 20, SpriteShape::Capsule, red),
         {{30, 10, kRed}, {0, 0, kClear}, {59, 19, kClear}, {30, 0, kRed}, {1, 10, kRed}}},
        {"triangle up",
         Pointing(Direction::Up),
         {{16, 28, kRed}, {16, 4, kRed}, {2, 4, kClear}, {29, 4, kClear}}},
        {"triangle down",
         Pointing(Direction::Down),
         {{16, 3, kRed}, {16, 27, kRed}, {2, 28, kClear}, {29, 28, kClear}}},
        {"triangle left",
         Pointing(Direction::Left),
         {{28, 4, kRed}, {4, 16, kRed}, {4, 4, kClear}, {4, 28, kClear}}},
        {"triangle right",
         Pointing(Direction::Right),
         {{3, 4, kRed}, {27, 16, kRed}, {28, 4, kClear}, {28, 28, kClear}}},
        {"gradient top to bottom ends on the first and last rows",
         WithGradient(Make(16, 33, SpriteShape::Rect, red), Gradient::TopToBottom, blue),
         {{8, 0, kRed}, {8, 32, kBlue}, {8, 16, {128, 0, 128, 255}}, {0, 0, kRed}}},
        {"gradient left to right ends on the first and last columns",
         WithGradient(Make(33, 8, SpriteShape::Rect, red), Gradient::LeftToRight, blue),
         {{0, 4, kRed}, {32, 4, kBlue}, {16, 4, {128, 0, 128, 255}}}},
        // Mixed premultiplied, a fade to transparent stays red instead of going through dark grey.
        {"gradient to transparent keeps its colour",
         WithGradient(Make(8, 33, SpriteShape::Rect, red), Gradient::TopToBottom, {0, 0, 0, 0}),
         {{4, 0, kRed}, {4, 16, {255, 0, 0, 128}}, {4, 32, kClear}}},
        {"gradient follows the shape inside a rounded rect",
         WithGradient(Rounded(6), Gradient::LeftToRight, red),
         {{0, 10, kBlue}, {39, 10, kRed}, {0, 0, kClear}}},
        {"translucent fill keeps straight colour",
         Make(8, 8, SpriteShape::Rect, {1, 0, 0, 0.5f}),
         {{4, 4, {255, 0, 0, 128}}}},
        {"outline sits inside the rect edge",
         WithOutline(Make(20, 20, SpriteShape::Rect, white), 2, black),
         {{0, 0, kBlack}, {1, 1, kBlack}, {2, 2, kWhite}, {10, 19, kBlack}, {10, 10, kWhite}}},
        {"outline follows a rounded rect",
         WithOutline(Rounded(8), 3, black),
         {{20, 0, kBlack},
          {20, 2, kBlack},
          {20, 3, kBlue},
          {1, 10, kBlack},
          {20, 10, kBlue},
          {0, 0, kClear}}},
        {"outline on a circle",
         WithOutline(Make(30, 30, SpriteShape::Circle, white), 4, red),
         {{15, 0, kRed, 40}, {15, 2, kRed}, {15, 15, kWhite}, {0, 0, kClear}}},
        {"translucent outline over nothing",
         WithOutline(Make(10, 10, SpriteShape::Rect, white), 1, {0, 0, 0, 0.5f}),
         {{0, 5, {0, 0, 0, 128}}, {5, 5, kWhite}}},
        // The shape moves in by the shadow's reach; the sprite keeps its size.
        {"hard shadow below",
         WithShadow(Make(40, 40, SpriteShape::Rect, white), {0, 4}, 0),
         {{20, 20, kWhite},
          {20, 35, kWhite},
          {20, 37, {0, 0, 0, 89}},
          {20, 39, {0, 0, 0, 89}},
          {20, 0, kWhite}}},
        {"soft shadow reaches out only where it falls",
         WithShadow(Make(40, 40, SpriteShape::Rect, white), {3, 3}, 6),
         {{20, 20, kWhite},
          {0, 0, kWhite},
          {36, 20, {0, 0, 0, 56}, 3},
          {39, 20, {0, 0, 0, 2}, 2},
          {39, 39, kClear}}},
        {"a layer draws over the base in its own box",
         WithLayer(Make(32, 32, SpriteShape::Rect, red), {8, 8, 16, 16}, blue),
         {{16, 16, kBlue}, {9, 9, kBlue}, {4, 4, kRed}, {28, 28, kRed}}},
        {"a layer reaches onto pixels the base left clear",
         WithLayer(Make(32, 32, SpriteShape::Circle, red), {0, 0, 6, 6}, blue),
         {{2, 2, kBlue}, {16, 16, kRed}, {30, 1, kClear}}},
        {"layers stack in order",
         WithLayer(WithLayer(Make(32, 32, SpriteShape::Rect, red), {0, 0, 20, 32}, blue), {10, 0, 22, 32},
                   white),
         {{4, 16, kBlue}, {15, 16, kWhite}, {28, 16, kWhite}}},
        {"a turned layer turns clockwise about its centre",
         WithLayer(Make(40, 40, SpriteShape::Rect, {0, 0, 0, 0}), {0, 17, 40, 6}, blue, 45),
         {{20, 20, kBlue}, {30, 30, kBlue}, {10, 10, kBlue}, {30, 10, kClear}, {10, 30, kClear}}},
        {"a quarter turn stands a bar upright",
         WithLayer(Make(40, 40, SpriteShape::Rect, {0, 0, 0, 0}), {0, 17, 40, 6}, blue, 90),
         {{20, 3, kBlue}, {20, 36, kBlue}, {3, 20, kClear}, {36, 20, kClear}}},
        {"a translucent layer blends with the base",
         WithLayer(Make(32, 32, SpriteShape::Rect, white), {0, 0, 32, 32}, {0, 0, 0, 0.5f}, 0,
                   SpriteShape::Circle),
         {{16, 16, {128, 128, 128, 255}}, {0, 0, kWhite}}},
    };
    for (const auto& c : cases) {
        const Bitmap image = RasterizeRecipe(c.recipe);
        // A wrong size ends the whole test, since the probe coordinates would then mean nothing.
        ASSERT_EQ(image.width(), c.recipe.width) << c.name;
        ASSERT_EQ(image.height(), c.recipe.height) << c.name;
        for (const Probe& probe : c.probes) {
            const Pixel got = image.Get(probe.x, probe.y);
            // Where the expected alpha is 0 the colour is ignored, because an invisible pixel may
            // hold any. Otherwise all four channels must be within the tolerance: an expected
            // alpha of 56 with tolerance 3 accepts 53 to 59.
            const bool close =
                std::abs(got.a - probe.expected.a) <= probe.tolerance &&
                (probe.expected.a == 0 || (std::abs(got.r - probe.expected.r) <= probe.tolerance &&
                                           std::abs(got.g - probe.expected.g) <= probe.tolerance &&
                                           std::abs(got.b - probe.expected.b) <= probe.tolerance));
            // The casts make the channels print as numbers; a byte-wide value would be streamed as
            // a character.
            EXPECT_TRUE(close) << c.name << " at (" << probe.x << ", " << probe.y << "): got " << int(got.r)
                               << "," << int(got.g) << "," << int(got.b) << "," << int(got.a) << " expected "
                               << int(probe.expected.r) << "," << int(probe.expected.g) << ","
                               << int(probe.expected.b) << "," << int(probe.expected.a);
        }
    }
}

TEST(RasterizeRecipe, EdgesAreAntiAliased) {
    const Bitmap circle = RasterizeRecipe(Make(64, 64, SpriteShape::Circle, {1, 1, 1, 1}));
    std::vector<int> partial;
    // One index runs over all 64 rows, as the pixels lie row after row without gaps.
    for (int i = 0; i < 64 * 64; ++i) {
        if (circle.data()[i].a > 0 && circle.data()[i].a < 255) partial.push_back(i);
    }
    // The circle's edge is about 64 x 3.14 = 201 pixels long, so 100 leaves ample room, while a
    // hard edge would give none.
    EXPECT_GT(partial.size(), 100u);  // a ring of in-between pixels around the whole edge
}

TEST(RasterizeRecipe, SizesOutOfRangeGiveAnEmptyImage) {
    // One bad side is enough: each pair has a zero, a negative or an oversized value beside a
    // usable one.
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {9000, 4}}) {
        EXPECT_TRUE(RasterizeRecipe(Make(w, h, SpriteShape::Rect, {1, 1, 1, 1})).empty()) << w << "x" << h;
    }
}

// The box starts inside out, so the first matching pixel sets all four sides. While count is 0 the
// sides mean nothing, which is why callers assert on count before they use them.
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Where pixels of `colour` show on top of a differently coloured sprite.
Ink FindInk(const Bitmap& image, Pixel colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.Get(x, y);
            // The distance is the sum over red, green and blue; alpha is not looked at. For blue
            // ink, white is 510 away, the buttons' dark grey outline 306 and a clear black pixel
            // 255, so all are skipped. A glyph's edge pixel counts when it is a little more than
            // half blue: an even mix with white is already about 255 away.
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 240)
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            // Right and bottom are the last matching column and row, not one past them.
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class CaptionTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the default
    // library without checking it for null.
    void SetUp() override { ASSERT_NE(FontLibrary::Default(), nullptr); }

    // White, dark grey and blue are far enough apart for FindInk to pick out the caption alone.
    // sizePx is the size asked for; a caption that is too wide is drawn smaller.
    static SpriteRecipe Button(int w, int h, const std::string& text, int sizePx) {
        SpriteRecipe recipe = Make(w, h, SpriteShape::RoundedRect, {1, 1, 1, 1});
        recipe.outline = {2, {0.2f, 0.2f, 0.2f, 1}};
        recipe.caption.text = text;
        recipe.caption.color = {0, 0, 1, 1};
        recipe.caption.sizePx = sizePx;
        return recipe;
    }
};

TEST_F(CaptionTest, ChineseAndLatinCaptionIsDrawnCentred) {
    const SpriteRecipe recipe = Button(256, 96, "开始 Start", 32);
    const Ink ink = FindInk(RasterizeRecipe(recipe), kBlue);
    ASSERT_GT(ink.count, 200);
    // The sprite's centre is (128, 48). The vertical tolerance is wider because glyphs need not
    // fill the line evenly above and below its middle.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 128, 4);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 48, 8);
    EXPECT_GT(ink.right - ink.left, 100);  // both words, not a lone glyph
}

TEST_F(CaptionTest, CaptionKeepsItsColourOverTransparentSprites) {
    SpriteRecipe recipe = Make(200, 60, SpriteShape::Rect, {0, 0, 0, 0});
    recipe.caption.text = "提示 Hint";
    recipe.caption.color = Color::FromBytes(200, 30, 30);
    const Bitmap image = RasterizeRecipe(recipe);
    int visible = 0;
    for (int i = 0; i < image.width() * image.height(); ++i) {
        const Pixel p = image.data()[i];
        if (p.a == 0) continue;
        ++visible;
        // The colour must be exact at every alpha, even on faint glyph edges. Blending with the
        // transparent black beneath would darken those pixels, and the first such pixel ends the
        // test.
        ASSERT_EQ(p, (Pixel{200, 30, 30, p.a}));
    }
    // Without this the loop would pass on an image with no caption at all.
    EXPECT_GT(visible, 100);
}

TEST_F(CaptionTest, LongCaptionShrinksToFitInsideOutlineAndPadding) {
    const std::string text = "很长的标题 Long caption";
    ASSERT_GT(FontLibrary::Default()->MeasureText(text, 32).width, 160);  // would overflow unshrunk
    const SpriteRecipe recipe = Button(160, 48, text, 32);
    const Ink ink = FindInk(RasterizeRecipe(recipe), kBlue);
    ASSERT_GT(ink.count, 50);
    const int margin = 2 + 6;  // outline + padding
    EXPECT_GE(ink.left, margin);
    // With 8 pixels kept free on each side, ink may use columns 8 to 151, leaving 144 for a text
    // that is wider than 160 at full size.
    EXPECT_LT(ink.right, 160 - margin);
    // Vertically only the outline is kept free, so rows 2 to 45 are allowed.
    EXPECT_GE(ink.top, 2);
    EXPECT_LT(ink.bottom, 48 - 2);
}

TEST_F(CaptionTest, CaptionUsesTheFontLibraryItIsGiven) {
    std::string error;
    auto fonts = FontLibrary::Open(FontLibrary::kDefaultFamily, &error);
    ASSERT_NE(fonts, nullptr) << error;
    const SpriteRecipe recipe = Button(120, 40, "确定", 24);
    // Both libraries use the default family, so the images agree whichever one is used; this line
    // alone does not prove that the given library did the work.
    EXPECT_EQ(RasterizeRecipe(recipe, fonts.get()), RasterizeRecipe(recipe));
    // The library was opened just for this test, so a filled cache shows that the glyphs came from
    // it.
    EXPECT_GT(fonts->cacheBytes(), 0u);
}

}  // namespace
}  // namespace engine
