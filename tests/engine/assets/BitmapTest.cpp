// Pixel buffers: PNG round trips and read errors, sub-image copies and straight-alpha compositing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Bitmap.h"

namespace engine {
namespace {

// File names are the same on every run, so a test that writes a file here also removes it at its
// end.
std::string TempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / ("latchkey_image_" + name)).string();
}

// A small non-square image in which every pixel differs, with translucent and fully transparent
// ones whose colour must survive too (straight alpha keeps it).
Bitmap Pattern() {
    // Alpha is the pixel's index times 18, so it runs from 0 at (0, 0) to 14 * 18 = 252 at (4, 2)
    // and still fits a byte. Pixel (0, 0) is {0, 0, 255, 0}: fully transparent, yet blue.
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
    // ASSERT stops the test here, since loading a file that was not written would only hide the
    // cause.
    ASSERT_TRUE(original.SavePng(path, &error)) << error;
    const auto loaded = Bitmap::LoadPng(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, original);
    std::filesystem::remove(path);
}

TEST(Bitmap, UnreadableFilesAndEmptyImagesReportErrors) {
    // A file that cannot be opened must be named in the message, so the check looks for the name
    // and not just for some text.
    std::string error;
    EXPECT_FALSE(Bitmap::LoadPng(TempPath("missing.png"), &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;

    const std::string notPng = TempPath("not_a.png");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadPng opens the file.
    std::ofstream(notPng) << "plain text, not pixels";
    error.clear();
    EXPECT_FALSE(Bitmap::LoadPng(notPng, &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(notPng);

    error.clear();
    // An image without pixels cannot be saved, and the call says so through its result and the
    // message. No file is expected, so there is none to remove.
    EXPECT_FALSE(Bitmap().SavePng(TempPath("empty.png"), &error));
    EXPECT_FALSE(error.empty());
}

// The size in a file's header is checked before the decoder allocates the pixels: a header that
// declares 100000 x 100000 would otherwise take 40 GB, or abort inside the decoder.
TEST(Bitmap, AnImageDeclaringASizeBeyondTheLimitIsRefusedBeforeDecoding) {
    // Builds the start of a PNG file: the 8-byte signature, the chunk length 13 and the IHDR tag
    // make 16 bytes. The length is passed explicitly because a plain C string would end at the
    // first zero byte.
    auto png = [](std::uint32_t w, std::uint32_t h) {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {w, h}) {
            // PNG stores sizes with the highest byte first: 100000 is 0x000186A0 and goes out as
            // 00 01 86 A0.
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
        }
        // Five bytes finish the header (8 bits a channel, colour type 6 for RGBA, then three
        // zeros) and four stand in the place of the CRC.
        return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // the CRC is never reached
    };
    // The application segment gives its length as 4, which counts the two length bytes themselves,
    // so two more bytes follow before the frame header. A reader has to step over that segment to
    // find the size.
    auto jpeg = [](std::uint16_t w, std::uint16_t h) {
        // Start of image, an application segment, then a baseline frame header.
        std::string bytes("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08", 13);
        // A JPEG frame header holds the height before the width, the reverse of PNG, each as two
        // bytes with the high one first: 60000 is EA 60.
        for (std::uint16_t v : {h, w}) {
            bytes += static_cast<char>(v >> 8);
            bytes += static_cast<char>(v & 0xFF);
        }
        return bytes + std::string(10, '\0');
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The 8193x1 image has few pixels, so its refusal shows that a side is limited by itself. A
    // zero side is refused too. The short PNG is cut at 20 bytes, after the width and before the
    // height, so it has no full size to judge and counts as an unknown format.
    const Case cases[] = {
        {"huge.png", png(100000, 100000), "declares 100000x100000 pixels"},
        {"wide.png", png(8193, 1), "declares 8193x1 pixels"},
        {"empty.png", png(0, 10), "declares 0x10 pixels"},
        {"huge.jpg", jpeg(60000, 60000), "declares 60000x60000 pixels"},
        {"short.png", png(10, 10).substr(0, 20), "not a PNG or JPEG file"},
        {"image.bmp", "BM" + std::string(60, '\0'), "not a PNG or JPEG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TempPath(c.name);
        // Binary mode matters because the PNG signature contains line-end bytes, which a text
        // stream may rewrite on some platforms.
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(Bitmap::LoadPng(path, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        std::filesystem::remove(path);
    }
}

TEST(Bitmap, AnImageLargerThanThePixelsLeftForItIsRefused) {
    const std::string path = TempPath("budget.png");
    std::string error;
    ASSERT_TRUE(Pattern().SavePng(path, &error)) << error;
    // The pattern has 5 * 3 = 15 pixels. A budget of 14 is one short, and 15 is just enough, so
    // the limit includes its own value.
    EXPECT_FALSE(Bitmap::LoadPng(path, &error, 14));
    EXPECT_NE(error.find("declares 5x3 pixels, more than the 14 left for it"), std::string::npos) << error;
    EXPECT_TRUE(Bitmap::LoadPng(path, &error, 15)) << error;
    std::filesystem::remove(path);
}

TEST(Bitmap, AJpegFileLoadsThroughItsHeaderCheck) {
    const std::string path = TempPath("pattern.jpg");
    std::string error;
    // JPEG loses detail, so only the size is compared after loading. LoadPng reads this format as
    // well, whatever its name says.
    ASSERT_TRUE(Bitmap(40, 30, {200, 100, 50, 255}).SaveJpg(path, 90, &error)) << error;
    const auto loaded = Bitmap::LoadPng(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width(), 40);
    EXPECT_EQ(loaded->height(), 30);
    std::filesystem::remove(path);
}

TEST(Bitmap, GetAndSetOutsideAreHarmless) {
    Bitmap image(2, 2, {1, 2, 3, 4});
    // The two writes miss by one column, left of x = 0 and right of x = 1, and must leave all four
    // pixels as they were.
    image.Set(-1, 0, {9, 9, 9, 9});
    image.Set(2, 1, {9, 9, 9, 9});
    EXPECT_EQ(image, Bitmap(2, 2, {1, 2, 3, 4}));
    // Reading one row below the image gives a default pixel, and a negative side makes an empty
    // image.
    EXPECT_EQ(image.Get(0, 2), Pixel{});
    EXPECT_TRUE(Bitmap(-3, 4).empty());
}

TEST(Bitmap, SubImageKeepsItsSizeAndLeavesTheOutsideTransparent) {
    const Bitmap source = Pattern();
    // Pixel (x, y) of the piece is (x + 1, y + 1) of the source, so its last pixel (2, 1) comes
    // from (3, 2).
    const Bitmap inside = source.SubImage(1, 1, 3, 2);
    ASSERT_EQ(inside.width(), 3);
    ASSERT_EQ(inside.height(), 2);
    EXPECT_EQ(inside.Get(0, 0), source.Get(1, 1));
    EXPECT_EQ(inside.Get(2, 1), source.Get(3, 2));

    // The piece covers x from 3 to 6 and y from -1 to 1 of a 5x3 source. Its pixel (0, 1) is
    // therefore source (3, 0), while (2, 1) would be (5, 0), outside, and stays clear.
    const Bitmap straddling = source.SubImage(3, -1, 4, 3);  // two columns and one row outside
    ASSERT_EQ(straddling.width(), 4);
    EXPECT_EQ(straddling.Get(0, 0), Pixel{});
    EXPECT_EQ(straddling.Get(0, 1), source.Get(3, 0));
    EXPECT_EQ(straddling.Get(1, 2), source.Get(4, 1));
    EXPECT_EQ(straddling.Get(2, 1), Pixel{});
}

// One blend of two single pixels: over is drawn onto under with its alpha scaled by opacity.
struct BlendCase {
    const char* name;
    Pixel under;
    Pixel over;
    float opacity;
    Pixel expected;
};

TEST(Bitmap, DrawCompositesSourceOverWithStraightAlpha) {
    // Half over half: the alpha is 0.502 + 0.502 * 0.498 = 0.752, or 192. Red is 255 * 0.502 /
    // 0.752 = 170 and blue gets the remaining 85. The division by the resulting alpha is what
    // keeps the colour straight.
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
        // A tolerance of 1 lets the blend round either way, as with 255 * 0.5 = 127.5.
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

    // Only the top left pixel of the square lands, in the canvas's last corner.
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
    // At four bytes a pixel these sides need from 4 bytes up to 4 MiB.
    for (int side : {1, 7, 255, 256, 1024}) {
        SCOPED_TRACE(side);
        Bitmap clear(side, side);
        Bitmap filled(side, side, red);
        // With side 1 this is 0 and all corners are the same pixel, so the checks for a clear
        // image must come before the Set below.
        const int far = side - 1;
        EXPECT_EQ(clear.Get(0, 0), Pixel{});
        EXPECT_EQ(clear.Get(far, far), Pixel{});
        EXPECT_EQ(filled.Get(far, far), red);
        clear.Set(far, 0, red);
        Bitmap copy = clear;
        EXPECT_TRUE(copy == clear);
        // The red pixel must go from copy and stay in clear, which shows that the two do not share
        // storage.
        copy = Bitmap(side, side);  // the old storage goes back
        EXPECT_EQ(copy.Get(far, 0), Pixel{});
        EXPECT_EQ(clear.Get(far, 0), red);
    }
}

TEST(Bitmap, PremultiplyRoundsOnceAndOnlyOnce) {
    struct Case {
        Pixel straight, premultiplied;
    };
    // Worked for alpha 128: 255 gives 32767 / 255 = 128, 128 gives 16511 / 255 = 64, and 1 gives
    // 255 / 255 = 1.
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
        // Without the premultiplied mark a second pass would scale again, turning the 128 from the
        // third case into 64.
        image.Premultiply();
        EXPECT_EQ(image.Get(0, 0), c.premultiplied) << "a second call changes nothing";
        EXPECT_TRUE(image.SubImage(0, 0, 1, 1).premultiplied()) << "a piece of it says so too";
    }
}

}  // namespace
}  // namespace engine
