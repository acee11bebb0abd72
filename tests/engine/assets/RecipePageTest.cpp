// A page's drawn sprites give their pixels up when no frame has asked for them lately, and get the
// same pixels, in the same place, when asked for again: drawn from the recipe, or read back from the
// sprite cache. The most recently shown are kept within an allowance; a page whose sprites have
// all gone holds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/RecipePage.h"
#include "engine/assets/SpriteCache.h"
#include "engine/assets/SpriteRecipe.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

SpriteRecipe Recipe(int width, int height, Color fill) {
    SpriteRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.shape = SpriteShape::RoundedRect;
    recipe.cornerRadius = 6;
    recipe.fill = {fill, Gradient::TopToBottom, {1, 1, 1, 0.5f}};
    recipe.outline = {2, {0, 0, 0, 1}};
    return recipe;
}

std::size_t BytesOf(const Bitmap& image) {
    return static_cast<std::size_t>(image.width() * image.height()) * sizeof(Pixel);
}

class RecipePageTest : public ::testing::Test {
protected:
    RecipePageTest() { RecipePage::SetKeptBytes(0); }
    ~RecipePageTest() override {
        RecipePage::SetKeptBytes(allowance_);
        SpriteCache::SetFolder({});
    }
    World world;
    TempFolder folder;

private:
    std::size_t allowance_ = RecipePage::keptBytes();
};

TEST_F(RecipePageTest, ASpriteShownAgainAfterGivingUpItsPixelsGetsTheSamePixels) {
    struct Case {
        const char* name;
        bool cache;
    };
    const Case cases[] = {{"drawn again from its recipe", false}, {"read back from the sprite cache", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache::SetFolder(c.cache ? folder.path() / "sprites" : std::filesystem::path());
        RecipePage page(64, 40);
        const SpriteRecipe recipe = Recipe(30, 20, {1, 0.5f, 0, 1});
        const int first = page.Add(recipe, 0, 0);
        const int second = page.Add(Recipe(20, 30, {0, 0.5f, 1, 1}), 34, 4);
        const std::shared_ptr<const Bitmap> held = page.Pixels(first);
        const Bitmap shown = *held;
        // Its rectangle and a clear texel round it, cut off by the page's edges, placed on the page.
        EXPECT_EQ(shown.textureWidth(), 64);
        EXPECT_EQ(shown.textureHeight(), 40);
        EXPECT_EQ((std::pair{shown.left(), shown.top()}), (std::pair{0, 0}));
        EXPECT_EQ((std::pair{shown.width(), shown.height()}), (std::pair{31, 21}));
        EXPECT_TRUE(shown.premultiplied());
        const Bitmap other = *page.Pixels(second);
        EXPECT_EQ((std::pair{other.left(), other.top()}), (std::pair{33, 3}));
        EXPECT_EQ((std::pair{other.width(), other.height()}), (std::pair{22, 32}));
        EXPECT_EQ(other.Get(0, 5).a, 0) << "the border is clear";

        // The second sprite stays on the screen; the first leaves it.
        RecipePage::ReleaseUnshown();  // the frame both were shown in
        page.Pixels(second);
        RecipePage::ReleaseUnshown();
        EXPECT_TRUE(page.IsDrawn(first)) << "shown in the frame before";
        page.Pixels(second);
        RecipePage::ReleaseUnshown();
        EXPECT_FALSE(page.IsDrawn(first)) << "two frames without it";
        EXPECT_TRUE(page.IsDrawn(second));
        EXPECT_EQ(page.residentBytes(), BytesOf(other));
        EXPECT_TRUE(*held == shown) << "whoever still holds the pixels (a frame being drawn) keeps them";

        EXPECT_TRUE(*page.Pixels(first) == shown);
        EXPECT_TRUE(page.IsDrawn(first));
        EXPECT_EQ(std::filesystem::exists(SpriteCache::FileFor(recipe)), c.cache);
    }
}

// A plain rectangle of one colour filling its page (a room's darkness) is held as one texel: it
// draws every pixel in that colour, so the page samples the same (see the renderer's tests).
TEST_F(RecipePageTest, AOneColourSpriteFillingItsPageIsHeldAsOneTexel) {
    const Color colours[] = {{0.027f, 0.039f, 0.078f, 0.85f}, {1, 0.5f, 0.25f, 1}, {0.3f, 0.9f, 0.1f, 0.1f}};
    for (const Color& colour : colours) {
        SpriteRecipe recipe;
        recipe.width = 76;
        recipe.height = 140;
        recipe.fill.color = colour;
        RecipePage page(76, 140);
        page.Add(recipe, 0, 0);
        const std::shared_ptr<const Bitmap> held = page.Pixels(0);
        ASSERT_EQ((std::pair{held->width(), held->height()}), (std::pair{1, 1}));
        EXPECT_EQ((std::pair{held->textureWidth(), held->textureHeight()}), (std::pair{76, 140}));
        Bitmap full = RasterizeRecipe(recipe);
        full.Premultiply();
        EXPECT_TRUE(
            std::all_of(full.data(), full.data() + 76 * 140, [&](Pixel p) { return p == held->Get(0, 0); }));
    }
    // Anything more than one flat colour, or not the whole page, keeps its pixels.
    SpriteRecipe outlined;
    outlined.width = outlined.height = 40;
    outlined.outline = {2, {0, 0, 0, 1}};
    SpriteRecipe corner = outlined;
    corner.outline.width = 0;
    RecipePage page(40, 80);
    page.Add(outlined, 0, 0);
    page.Add(corner, 0, 40);
    EXPECT_EQ(page.Pixels(0)->width(), 40);
    EXPECT_EQ(page.Pixels(1)->width(), 40);
}

TEST_F(RecipePageTest, APageHoldsNothingOnceAllItsSpritesAreGone) {
    RecipePage page(100, 50);
    page.Add(Recipe(40, 40, {1, 0, 0, 1}), 0, 0);
    page.Add(Recipe(40, 40, {0, 1, 0, 1}), 44, 0);
    EXPECT_EQ(page.residentBytes(), 0u) << "nothing drawn before it is asked for";
    page.DrawAll();
    EXPECT_TRUE(page.IsDrawn(0) && page.IsDrawn(1));
    EXPECT_EQ(RecipePage::AllResidentBytes(), page.residentBytes());
    RecipePage::ReleaseUnshown();  // the frame they were drawn in
    RecipePage::ReleaseUnshown();  // one without them: they may come straight back
    EXPECT_GT(page.residentBytes(), 0u);
    RecipePage::ReleaseUnshown();  // a second one
    EXPECT_EQ(page.residentBytes(), 0u);
    EXPECT_EQ(RecipePage::AllResidentBytes(), 0u);
}

TEST_F(RecipePageTest, TheMostRecentlyShownStayWhileTheyFitTheAllowance) {
    RecipePage page(200, 50);
    const int older = page.Add(Recipe(40, 40, {1, 0, 0, 1}), 2, 2);
    const int newer = page.Add(Recipe(40, 40, {0, 1, 0, 1}), 46, 2);
    const std::size_t one = BytesOf(*page.Pixels(older));
    RecipePage::ReleaseUnshown();
    page.Pixels(newer);
    for (int frame = 0; frame < 3; ++frame) RecipePage::ReleaseUnshown();
    EXPECT_FALSE(page.IsDrawn(older) || page.IsDrawn(newer)) << "no allowance, nothing kept";

    RecipePage::SetKeptBytes(one);
    page.Pixels(older);
    RecipePage::ReleaseUnshown();
    page.Pixels(newer);
    for (int frame = 0; frame < 3; ++frame) RecipePage::ReleaseUnshown();
    EXPECT_FALSE(page.IsDrawn(older));
    EXPECT_TRUE(page.IsDrawn(newer)) << "the one shown last fits the allowance";
    EXPECT_EQ(page.residentBytes(), one);
}

}  // namespace
}  // namespace engine::testing
