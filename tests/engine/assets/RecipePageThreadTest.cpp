// A frame's new sprites are drawn together on the shared workers, each on its own lock, while other
// threads may ask for the same ones: every sprite gets exactly the pixels it gets when drawn alone,
// drawn from its recipe or read back from the sprite cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/assets/RecipePage.h"
#include "engine/assets/SpriteCache.h"
#include "engine/assets/SpriteRecipe.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

constexpr int kPages = 3;
constexpr int kPerPage = 6;

// Sprites of every kind the drawing takes a different path for, a few of each size.
SpriteRecipe Recipe(int page, int index) {
    SpriteRecipe recipe;
    recipe.width = 24 + 7 * index;
    recipe.height = 18 + 5 * page;
    const float hue = static_cast<float>(page * kPerPage + index) / (kPages * kPerPage);
    recipe.fill = {{hue, 1 - hue, 0.5f, 1}, Gradient::None, {1, 1, 1, 1}};
    switch (index) {
        case 0:
            break;  // a plain rectangle
        case 1:
            recipe.shape = SpriteShape::RoundedRect;
            recipe.fill.gradient = Gradient::TopToBottom;
            recipe.outline = {2, {0, 0, 0, 1}};
            break;
        case 2:
            recipe.shape = SpriteShape::Ellipse;
            recipe.shadow.enabled = true;
            break;
        case 3:
            recipe.shape = SpriteShape::Triangle;
            recipe.pointing = Direction::Left;
            recipe.fill.gradient = Gradient::LeftToRight;
            break;
        case 4:
            recipe.layers.push_back({{4, 4, 10, 8}, SpriteShape::RoundedRect, 3});
            break;
        default:
            recipe.caption.text = "Go";
            recipe.caption.sizePx = 12;
            break;
    }
    return recipe;
}

// kPages pages of the same sprites, each at its place in a row.
std::vector<std::unique_ptr<RecipePage>> Pages() {
    std::vector<std::unique_ptr<RecipePage>> pages;
    for (int p = 0; p < kPages; ++p) {
        auto page = std::make_unique<RecipePage>(kPerPage * 70, 60);
        for (int i = 0; i < kPerPage; ++i) page->Add(Recipe(p, i), 2 + 70 * i, 3 + p);
        pages.push_back(std::move(page));
    }
    return pages;
}

TEST(RecipePageThreadTest, SpritesDrawnTogetherOnSeveralThreadsGetThePixelsTheyGetOneByOne) {
    World world;
    TempFolder folder;
    struct Case {
        const char* name;
        bool cache;
    };
    const Case cases[] = {{"drawn from their recipes", false}, {"read back from the sprite cache", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the cache on, drawing them one by one writes the files the others read back.
        SpriteCache::SetFolder(c.cache ? folder.path() / "sprites" : std::filesystem::path());
        std::vector<Bitmap> alone;
        for (auto& page : Pages()) {
            for (int i = 0; i < kPerPage; ++i) alone.push_back(*page->Pixels(i));
        }

        auto pages = Pages();
        // Every sprite listed twice, as a frame that shows one sprite in two places lists it.
        std::vector<RecipePage::SlotRef> frame;
        for (int round = 0; round < 2; ++round) {
            for (auto& page : pages) {
                for (int i = 0; i < kPerPage; ++i) frame.push_back({page.get(), i});
            }
        }
        // Three threads at once: two draw the frame's sprites together, one asks for them one by one
        // from the last (another renderer, a page drawn whole at load).
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t) threads.emplace_back([&] { RecipePage::DrawTogether(frame); });
        threads.emplace_back([&] {
            for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
                for (int i = kPerPage - 1; i >= 0; --i) (*page)->Pixels(i);
            }
        });
        for (std::thread& thread : threads) thread.join();

        for (int p = 0; p < kPages; ++p) {
            for (int i = 0; i < kPerPage; ++i) {
                SCOPED_TRACE(::testing::Message() << "page " << p << ", sprite " << i);
                ASSERT_TRUE(pages[static_cast<size_t>(p)]->IsDrawn(i));
                EXPECT_TRUE(*pages[static_cast<size_t>(p)]->Pixels(i) ==
                            alone[static_cast<size_t>(p * kPerPage + i)]);
            }
        }
    }
    SpriteCache::SetFolder({});
}

}  // namespace
}  // namespace engine::testing
