// The vector row loops must write exactly what the plain ones write, for every kind of texel
// (clear, opaque, half see-through) over every kind of pixel, at row lengths that do and do not
// fill whole groups of four, untinted and tinted (an alpha so faint some texels vanish).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/RasterRows.h"

namespace engine {
namespace {

// Premultiplied texels: a run of clear ones, a run of opaque ones, then anything.
std::vector<Pixel> Texels(std::mt19937& random, int count) {
    std::vector<Pixel> texels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int a = i < 8 ? 0 : i < 16 ? 255 : static_cast<int>(random() % 4 == 0 ? 255 : random() % 256);
        auto channel = [&] { return static_cast<std::uint8_t>(a == 0 ? 0 : random() % (a + 1)); };
        texels[static_cast<size_t>(i)] = {channel(), channel(), channel(), static_cast<std::uint8_t>(a)};
    }
    return texels;
}

std::vector<Pixel> Frame(std::mt19937& random, int count) {
    std::vector<Pixel> frame(static_cast<size_t>(count));
    for (Pixel& p : frame) {
        p = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
             static_cast<std::uint8_t>(random()), 255};
    }
    return frame;
}

bool Same(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Pixel)) == 0;
}

TEST(RasterRows, VectorLoopsMatchThePlainOnes) {
    const RasterRows* vector = RasterRows::Vector();
    if (!vector) GTEST_SKIP() << "this processor has no SSE4.1";
    const RasterRows& plain = RasterRows::Plain();
    std::mt19937 random(7);
    for (int count : {1, 3, 4, 17, 64, 203}) {
        SCOPED_TRACE(count);
        const auto texels = Texels(random, count + 24);
        const auto below = Frame(random, count);

        auto a = below, b = below;
        plain.native(a.data(), texels.data() + 3, count);
        vector->native(b.data(), texels.data() + 3, count);
        EXPECT_TRUE(Same(a, b)) << "one texel a pixel";

        std::vector<RasterTap> taps(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            int c0 = static_cast<int>(random() % static_cast<unsigned>(count + 23));
            taps[static_cast<size_t>(i)] = {c0, c0 + 1, static_cast<int>(random() % 256)};
        }
        for (int fy : {0, 1, 128, 255}) {
            a = below;
            b = below;
            plain.bilinear(a.data(), taps.data(), texels.data(), texels.data() + 1, fy, count);
            vector->bilinear(b.data(), taps.data(), texels.data(), texels.data() + 1, fy, count);
            EXPECT_TRUE(Same(a, b)) << "bilinear, row weight " << fy;
            for (RasterTint tint : {RasterTint{1, 1, 1, 1}, RasterTint{0.9f, 0.55f, 0.3f, 0.7f},
                                    RasterTint{0.2f, 1, 0.8f, 0.003f}}) {
                a = below;
                b = below;
                plain.tinted(a.data(), taps.data(), texels.data(), texels.data() + 1, fy, count, tint);
                vector->tinted(b.data(), taps.data(), texels.data(), texels.data() + 1, fy, count, tint);
                EXPECT_TRUE(Same(a, b)) << "tinted, row weight " << fy << ", alpha " << tint.a;
            }
        }
    }
}

}  // namespace
}  // namespace engine
