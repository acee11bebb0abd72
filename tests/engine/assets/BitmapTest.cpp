// Pixel buffers: PNG round trips and read errors, sub-image copies and straight-alpha compositing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Bitmap.h"

namespace engine {
namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / ("latchkey_image_" + name)).string();
}

// A small non-square image in which every pixel differs, with translucent and fully transparent
// ones whose colour must survive too (straight alpha keeps it).
Bitmap Pattern() {
    Bitmap image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100),
                       static_cast<std::uint8_t>(255 - x * 10), static_cast<std::uint8_t>((x + y * 5) * 18)});
        }
    }
    return image;
}

TEST(Bitmap, PngRoundTripKeepsEveryChannel) {
    const Bitmap original = Pattern();
    const std::string path = TempPath("roundtrip.png");
    std::string error;
    ASSERT_TRUE(original.SavePng(path, &error)) << error;
    const auto loaded = Bitmap::LoadPng(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, original);
    std::filesystem::remove(path);
}

TEST(Bitmap, UnreadableFilesAndEmptyImagesReportErrors) {
    std::string error;
    EXPECT_FALSE(Bitmap::LoadPng(TempPath("missing.png"), &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;

    const std::string notPng = TempPath("not_a.png");
    std::ofstream(notPng) << "plain text, not pixels";
    error.clear();
    EXPECT_FALSE(Bitmap::LoadPng(notPng, &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(notPng);

    error.clear();
    EXPECT_FALSE(Bitmap().SavePng(TempPath("empty.png"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(Bitmap, GetAndSetOutsideAreHarmless) {
    Bitmap image(2, 2, {1, 2, 3, 4});
    image.Set(-1, 0, {9, 9, 9, 9});
    image.Set(2, 1, {9, 9, 9, 9});
    EXPECT_EQ(image, Bitmap(2, 2, {1, 2, 3, 4}));
    EXPECT_EQ(image.Get(0, 2), Pixel{});
    EXPECT_TRUE(Bitmap(-3, 4).empty());
}

TEST(Bitmap, SubImageKeepsItsSizeAndLeavesTheOutsideTransparent) {
    const Bitmap source = Pattern();
    const Bitmap inside = source.SubImage(1, 1, 3, 2);
    ASSERT_EQ(inside.width(), 3);
    ASSERT_EQ(inside.height(), 2);
    EXPECT_EQ(inside.Get(0, 0), source.Get(1, 1));
    EXPECT_EQ(inside.Get(2, 1), source.Get(3, 2));

    const Bitmap straddling = source.SubImage(3, -1, 4, 3);  // two columns and one row outside
    ASSERT_EQ(straddling.width(), 4);
    EXPECT_EQ(straddling.Get(0, 0), Pixel{});
    EXPECT_EQ(straddling.Get(0, 1), source.Get(3, 0));
    EXPECT_EQ(straddling.Get(1, 2), source.Get(4, 1));
    EXPECT_EQ(straddling.Get(2, 1), Pixel{});
}

struct BlendCase {
    const char* name;
    Pixel under;
    Pixel over;
    float opacity;
    Pixel expected;
};

TEST(Bitmap, DrawCompositesSourceOverWithStraightAlpha) {
    const BlendCase cases[] = {
        {"opaque replaces", {0, 0, 255, 255}, {255, 0, 0, 255}, 1.0f, {255, 0, 0, 255}},
        {"transparent leaves", {0, 0, 255, 255}, {255, 0, 0, 0}, 1.0f, {0, 0, 255, 255}},
        {"half over opaque mixes", {0, 0, 255, 255}, {255, 0, 0, 128}, 1.0f, {128, 0, 127, 255}},
        // Over nothing, the colour must stay the source's: a premultiplied slip would darken it.
        {"half over transparent keeps colour", {0, 0, 0, 0}, {255, 0, 0, 128}, 1.0f, {255, 0, 0, 128}},
        {"opacity scales alpha", {0, 0, 255, 255}, {255, 0, 0, 255}, 0.5f, {128, 0, 127, 255}},
        {"half over half", {0, 0, 255, 128}, {255, 0, 0, 128}, 1.0f, {170, 0, 85, 192}},
    };
    for (const auto& c : cases) {
        Bitmap image(1, 1, c.under);
        image.Draw(Bitmap(1, 1, c.over), 0, 0, c.opacity);
        const Pixel got = image.Get(0, 0);
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1) << c.name;
    }
}

TEST(Bitmap, DrawClipsAtEveryEdge) {
    const Pixel red{255, 0, 0, 255}, clear{};
    Bitmap canvas(4, 4);
    canvas.Draw(Bitmap(3, 3, red), -2, -1);  // only its right column and lower two rows land
    EXPECT_EQ(canvas.Get(0, 0), red);
    EXPECT_EQ(canvas.Get(0, 1), red);
    EXPECT_EQ(canvas.Get(1, 0), clear);
    EXPECT_EQ(canvas.Get(0, 2), clear);

    canvas.Draw(Bitmap(3, 3, red), 3, 3);
    EXPECT_EQ(canvas.Get(3, 3), red);
    EXPECT_EQ(canvas.Get(2, 3), clear);
    const Bitmap before = canvas;
    canvas.Draw(Bitmap(3, 3, red), 10, -10);  // wholly outside
    EXPECT_EQ(canvas, before);
}

// Big images take their memory straight from the system and small ones from the heap; either way
// a new image is clear, a fill reaches every pixel, and copies and growth keep the pixels.
TEST(Bitmap, NewImagesOfEverySizeAreClearOrFilled) {
    const Pixel red{255, 0, 0, 255};
    for (int side : {1, 7, 255, 256, 1024}) {
        SCOPED_TRACE(side);
        Bitmap clear(side, side);
        Bitmap filled(side, side, red);
        const int far = side - 1;
        EXPECT_EQ(clear.Get(0, 0), Pixel{});
        EXPECT_EQ(clear.Get(far, far), Pixel{});
        EXPECT_EQ(filled.Get(far, far), red);
        clear.Set(far, 0, red);
        Bitmap copy = clear;
        EXPECT_TRUE(copy == clear);
        copy = Bitmap(side, side);  // the old storage goes back
        EXPECT_EQ(copy.Get(far, 0), Pixel{});
        EXPECT_EQ(clear.Get(far, 0), red);
    }
}

TEST(Bitmap, PremultiplyRoundsOnceAndOnlyOnce) {
    struct Case {
        Pixel straight, premultiplied;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 255}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},        // a clear pixel's colour goes
        {{255, 128, 1, 128}, {128, 64, 1, 128}},  // (c * a + 127) / 255
        {{10, 20, 30, 51}, {2, 4, 6, 51}},
    };
    for (const Case& c : cases) {
        Bitmap image(1, 1, c.straight);
        EXPECT_FALSE(image.premultiplied());
        image.Premultiply();
        EXPECT_TRUE(image.premultiplied());
        EXPECT_EQ(image.Get(0, 0), c.premultiplied);
        image.Premultiply();
        EXPECT_EQ(image.Get(0, 0), c.premultiplied) << "a second call changes nothing";
        EXPECT_TRUE(image.SubImage(0, 0, 1, 1).premultiplied()) << "a piece of it says so too";
    }
}

}  // namespace
}  // namespace engine
