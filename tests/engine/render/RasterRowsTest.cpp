// The vector row loops (SSE4.1 and AVX2, where the processor has them) must write exactly what the
// plain ones write, for every kind of texel (clear, opaque, half see-through) over every kind of
// pixel, at row lengths that do and do not fill whole groups of four or eight, untinted and tinted
// (an alpha so faint some texels vanish); and the two-pass bilinear mix must write what the
// one-pass bilinear row writes.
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

// Taps into a row of `texels` texels, as a stretched or shrunk picture makes them: mostly
// neighbours, some clamped at an edge (both columns the same), weights anywhere in 0..255.
std::vector<RasterTap> Taps(std::mt19937& random, int count, int texels) {
    std::vector<RasterTap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int c0 = static_cast<int>(random() % static_cast<unsigned>(texels));
        int c1 = random() % 8 == 0 || c0 + 1 == texels ? c0 : c0 + 1;
        taps[static_cast<size_t>(i)] = {c0, c1, static_cast<int>(random() % 256)};
    }
    return taps;
}

TEST(RasterRows, TheTwoPassMixMatchesTheBilinearRow) {
    std::vector<const RasterRows*> sets{&RasterRows::Plain()};
    if (RasterRows::Vector()) sets.push_back(RasterRows::Vector());
    if (RasterRows::Wide()) sets.push_back(RasterRows::Wide());
    std::mt19937 random(11);
    for (int count : {1, 5, 8, 33, 250}) {
        SCOPED_TRACE(count);
        const int span = count / 2 + 2;
        const auto top = Texels(random, span), bottom = Texels(random, span);
        const auto below = Frame(random, count);
        const auto taps = Taps(random, count, span);
        for (int fy : {0, 1, 77, 255}) {
            auto expected = below;
            RasterRows::Plain().bilinear(expected.data(), taps.data(), top.data(), bottom.data(), fy, count);
            std::vector<RasterMixTap> columns;
            for (const RasterTap& tap : taps) columns.push_back(RasterRows::MixTap(tap));
            for (const RasterRows* rows : sets) {
                std::vector<std::int16_t> mixed(static_cast<size_t>(span + 1) * 4);
                auto got = below;
                rows->mixRows(mixed.data(), top.data(), bottom.data(), fy, span);
                rows->mixColumns(got.data(), columns.data(), mixed.data(), count);
                EXPECT_TRUE(Same(got, expected)) << "row weight " << fy << ", loop set " << (rows - sets[0]);
            }
        }
    }
}

TEST(RasterRows, VectorLoopsMatchThePlainOnes) {
    std::vector<const RasterRows*> sets;
    if (RasterRows::Vector()) sets.push_back(RasterRows::Vector());
    if (RasterRows::Wide()) sets.push_back(RasterRows::Wide());
    if (sets.empty()) GTEST_SKIP() << "this processor has no SSE4.1";
    const RasterRows& plain = RasterRows::Plain();
    std::mt19937 random(7);
    for (const RasterRows* vector : sets)
        for (int count : {1, 3, 4, 9, 17, 64, 203}) {
            SCOPED_TRACE(count);
            SCOPED_TRACE(vector == RasterRows::Wide() ? "AVX2" : "SSE4.1");
            const auto texels = Texels(random, count + 25);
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
                std::vector<std::int16_t> mixedA(static_cast<size_t>(count + 25) * 4), mixedB = mixedA;
                plain.mixRows(mixedA.data(), texels.data(), texels.data() + 1, fy, count + 24);
                vector->mixRows(mixedB.data(), texels.data(), texels.data() + 1, fy, count + 24);
                EXPECT_EQ(mixedA, mixedB) << "rows mixed, row weight " << fy;
                std::vector<RasterMixTap> columns;
                for (const RasterTap& tap : taps) columns.push_back(RasterRows::MixTap(tap));
                a = below;
                b = below;
                plain.mixColumns(a.data(), columns.data(), mixedA.data(), count);
                vector->mixColumns(b.data(), columns.data(), mixedA.data(), count);
                EXPECT_TRUE(Same(a, b)) << "columns mixed, row weight " << fy;
            }
        }
}

}  // namespace
}  // namespace engine
