// Shelf packing: places never overlap (padding included), stay on their page, and a page opens
// only when the last one is full; an oversized rectangle gets a page of its own size.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/ShelfPacker.h"

namespace engine {
namespace {

struct Placed {
    PackedPlace place;
    int width, height;
};

bool Apart(const Placed& a, const Placed& b, int padding) {
    if (a.place.page != b.place.page) return true;
    return a.place.x + a.width + padding <= b.place.x || b.place.x + b.width + padding <= a.place.x ||
           a.place.y + a.height + padding <= b.place.y || b.place.y + b.height + padding <= a.place.y;
}

TEST(ShelfPacker, PlacesStayApartAndOnTheirPage) {
    constexpr int kPage = 256, kPadding = 2;
    ShelfPacker packer(kPage, kPage, kPadding);
    std::vector<Placed> placed;
    // Tallest first, as the atlas feeds them; sizes vary so shelves fill unevenly.
    for (int i = 0; i < 60; ++i) {
        const int h = 90 - i;
        const int w = 20 + (i * 37) % 70;
        placed.push_back({packer.Add(w, h), w, h});
    }
    ASSERT_GT(packer.pageCount(), 1) << "the case must overflow a page";
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const ShelfPacker::PageSize used = packer.usedSize(p.place.page);
        EXPECT_TRUE(p.place.x >= 0 && p.place.y >= 0 && p.place.x + p.width <= used.width &&
                    p.place.y + p.height <= used.height && used.width <= kPage && used.height <= kPage)
            << "rect " << i;
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_TRUE(Apart(p, placed[j], kPadding)) << i << " and " << j;
    }
    // Every page but the last is too full to have taken the rectangle that opened the next one.
    for (size_t i = 1; i < placed.size(); ++i) {
        if (placed[i].place.page > placed[i - 1].place.page) {
            const ShelfPacker::PageSize used = packer.usedSize(placed[i - 1].place.page);
            EXPECT_GT(used.height + kPadding + placed[i].height, kPage) << "page opened early at " << i;
        }
    }
}

TEST(ShelfPacker, OversizedRectanglesGetAPageOfTheirOwn) {
    ShelfPacker packer(64, 64, 2);
    const PackedPlace small = packer.Add(10, 10);
    const PackedPlace wide = packer.Add(100, 8);
    const PackedPlace next = packer.Add(10, 10);
    EXPECT_EQ(small.page, 0);
    EXPECT_EQ(wide.page, 1);
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(packer.usedSize(1).width, 100);
    EXPECT_EQ(packer.usedSize(1).height, 8);
    EXPECT_EQ(next.page, 0) << "later rectangles still fill the first page";
    EXPECT_EQ(next.x, 12);
    EXPECT_EQ(next.y, 0);
}

}  // namespace
}  // namespace engine
