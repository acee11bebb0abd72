// Atlas files: drawn sprites packed into one texture with their sizes and pivots, sprites cut from
// PNG pages, every content mistake logged at its JSON pointer while the rest loads, and the
// "sprite" asset kind that scene files use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/RecipePage.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteRecipe.h"
#include "engine/reflect/FieldCodec.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Splits 0xrrggbb into its three bytes, so the tests can write colours as the atlas files do:
// 0xffd95a gives 255, 217 and 90.
Color Hex(int rgb) {
    return Color::FromBytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// The sprite's rectangle of its texture (which may hold only part of its page, see PlaceIn).
Bitmap PixelsOf(const Sprite& sprite) {
    // The rectangle is in page coordinates, while SubImage counts from the bitmap's own corner, so
    // the bitmap's place on the page is taken off first. A sprite at x 34 whose bitmap starts at
    // 33 is read from column 1. For a bitmap placed at 0, 0 the subtraction changes nothing.
    const Rect r = sprite.rect();
    const std::shared_ptr<const Bitmap> texture = sprite.texture();
    return texture->SubImage(static_cast<int>(r.x) - texture->left(), static_cast<int>(r.y) - texture->top(),
                             static_cast<int>(r.width), static_cast<int>(r.height));
}

// Pages hold their pixels premultiplied.
Bitmap Premultiplied(Bitmap image) {
    // The image is taken by value, so a caller's bitmap keeps its straight pixels and a temporary
    // can be passed straight in.
    image.Premultiply();
    return image;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// 0 to 4 and one spanning 4 to 8 are apart.
bool Overlap(Rect a, Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The folder is made first, because opening a stream does not create it. Binary mode keeps line
// ends as given, and the temporary stream closes at the end of its statement, so the file is
// complete when this returns.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// GoogleTest builds a new fixture, and so a new World, for each test. The tests read the errors an
// atlas reports through that world's log.
class SpriteAtlasTest : public ::testing::Test {
protected:
    // The cast gives null both when nothing loaded and when the asset is of another kind, so one
    // null check in a test covers both.
    std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view path) {
        return std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", path));
    }
    World world;
};

TEST_F(SpriteAtlasTest, DrawnSpritesLoadWithTheirSizePivotAndScaleOntoOnePage) {
    struct Expected {
        const char* name;
        Vec2 size;
        Vec2 pivot;
        float pixelsPerUnit;
    };
    // Listed in the order of the file, because the names gathered from this table are compared
    // with the atlas's own list at the end. The plank is the only one with a scale other than 100.
    const Expected expected[] = {
        {"key", {96, 96}, {0.5f, 0.5f}, 100},   {"coin", {48, 48}, {0.5f, 0.5f}, 100},
        {"note", {80, 120}, {0.5f, 0}, 100},    {"plank", {200, 40}, {0.5f, 0.5f}, 50},
        {"arrow", {40, 40}, {0.5f, 0.5f}, 100}, {"button", {240, 80}, {0.5f, 0.5f}, 100},
        {"thin", {96, 96}, {0.5f, 0.5f}, 100},  {"glass", {96, 96}, {0.5f, 0.5f}, 100},
        {"badge", {64, 64}, {0, 1}, 100},       {"frame", {128, 64}, {0.5f, 0.5f}, 100},
    };
    auto atlas = LoadAtlas("Atlas/Items");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(atlas->errorCount(), 0);
    ASSERT_EQ(atlas->spriteCount(), 10);
    EXPECT_TRUE(atlas->textures().empty()) << "no PNG pages";
    // Each drawn sprite has a bitmap of its own, so sharing a page cannot be seen by comparing
    // pointers. The first sprite's page size is taken as the measure, and every other sprite must
    // report the same one.
    const std::shared_ptr<const Bitmap> first = atlas->sprites().front()->texture();
    const int pageWidth = first->textureWidth(), pageHeight = first->textureHeight();

    std::vector<std::string> names;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        names.push_back(e.name);
        std::shared_ptr<Sprite> sprite = atlas->GetSprite(e.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->pixelSize(), e.size);
        EXPECT_EQ(sprite->pivot(), e.pivot);
        EXPECT_EQ(sprite->pixelsPerUnit(), e.pixelsPerUnit);
        EXPECT_EQ(sprite->name(), e.name);
        EXPECT_EQ(sprite->kind(), "sprite");
        EXPECT_EQ(sprite->path(), std::string("Atlas/Items#") + e.name);
        // Ten small sprites share one page, each holding its own rectangle and a texel round it.
        const std::shared_ptr<const Bitmap> texture = sprite->texture();
        EXPECT_EQ(texture->textureWidth(), pageWidth);
        EXPECT_EQ(texture->textureHeight(), pageHeight);
        const Rect r = sprite->rect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= pageWidth && r.yMax() <= pageHeight);
        // The bitmap must cover the whole sprite rectangle, or sampling the sprite would reach
        // texels that are not held.
        EXPECT_TRUE(texture->left() <= r.x && texture->top() <= r.y &&
                    texture->left() + texture->width() >= r.xMax() &&
                    texture->top() + texture->height() >= r.yMax());
        // One clear texel on each side is the most a bitmap may add, so a 96 wide sprite holds at
        // most 98 columns. At the page's edge the border is cut off and the bitmap is smaller,
        // hence a limit and not an exact size.
        EXPECT_LE(texture->width(), r.width + 2);
        EXPECT_LE(texture->height(), r.height + 2);
        for (const auto& other : atlas->sprites()) {
            // Sprites are told apart by pointer, as a sprite would always overlap itself.
            if (other != sprite) {
                EXPECT_FALSE(Overlap(r, other->rect())) << "overlaps " << other->name();
            }
        }
    }
    // Comparing the whole list also catches a sprite the table does not know.
    EXPECT_EQ(atlas->names(), names) << "in the order of the file";
    EXPECT_EQ(atlas->GetSprite("Key"), nullptr) << "names are exact";
}

TEST_F(SpriteAtlasTest, DrawnSpritesAreTheirRecipesLaidOverTheDefaults) {
    auto atlas = LoadAtlas("Atlas/Items");
    ASSERT_NE(atlas, nullptr);

    // The recipes are built by hand here, not read from the file, so the expected pixels do not
    // depend on the parsing under test.
    SpriteRecipe defaults;
    defaults.width = defaults.height = 96;
    defaults.shape = SpriteShape::RoundedRect;
    defaults.cornerRadius = 16;
    defaults.fill.color = Hex(0xf4e3c1);
    defaults.outline = {3, Hex(0x5b4636)};

    // Starting from a copy of the defaults matters: the size and outline are not set again, so the
    // pixels match only if the atlas carries them over to a sprite that leaves them out.
    SpriteRecipe key = defaults;
    key.shape = SpriteShape::Ellipse;
    key.fill = {Hex(0xffd95a), Gradient::TopToBottom, Hex(0xe0a21a)};
    key.caption.text = "钥匙";
    key.caption.color = Hex(0x3b2a1a);
    key.caption.sizePx = 28;
    SpriteRecipe thin = defaults;
    thin.outline.width = 0;  // the colour stays the default one

    EXPECT_TRUE(PixelsOf(*atlas->GetSprite("key")) == Premultiplied(RasterizeRecipe(key)));
    EXPECT_TRUE(PixelsOf(*atlas->GetSprite("thin")) == Premultiplied(RasterizeRecipe(thin)));
    // A counter-check. If captions were drawn on neither side, the comparison above would still
    // pass; the same recipe without its text must therefore give different pixels.
    SpriteRecipe uncaptioned = key;
    uncaptioned.caption.text.clear();
    EXPECT_FALSE(PixelsOf(*atlas->GetSprite("key")) == Premultiplied(RasterizeRecipe(uncaptioned)))
        << "the caption was drawn";
}

TEST_F(SpriteAtlasTest, SpritesAreCutFromPngPagesBesideTheAtlas) {
    TempFolder root;
    // The left half is red and the right half blue, so a sprite cut from the wrong half shows in
    // its colour.
    Bitmap page(8, 4, {255, 0, 0, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) page.Set(x, y, {0, 0, 255, 255});
    }
    fs::create_directories(root.path() / "Atlas");
    ASSERT_TRUE(page.SavePng((root.path() / "Atlas" / "Doors.png").string()));
    // The sprites cover the ways to name a page: left out, by file name and by index. The one
    // called "drawn" has no page or rect at all and is made from its fill.
    WriteFile(root.path() / "Atlas" / "Doors.atlas.json", R"({
        "pixelsPerUnit": 4, "pages": ["Doors.png"],
        "sprites": {
          "left":  { "rect": [0, 0, 4, 4], "pivot": [0.5, 0] },
          "right": { "page": "Doors.png", "rect": [4, 0, 4, 4], "pixelsPerUnit": 2 },
          "whole": { "page": 0 },
          "drawn": { "size": [3, 3], "fill": "#00ff00" } } })");
    // The root has to point at the temporary folder before the load below, since "Atlas/Doors" is
    // looked up under it.
    Resources::SetContentRoot(root.path());

    auto atlas = LoadAtlas("Atlas/Doors");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    ASSERT_EQ(atlas->spriteCount(), 4);
    auto left = atlas->GetSprite("left"), right = atlas->GetSprite("right"),
         whole = atlas->GetSprite("whole");
    ASSERT_TRUE(left && right && whole);
    EXPECT_TRUE(*left->texture() == Premultiplied(page));
    EXPECT_EQ(left->texture(), right->texture()) << "sprites of one page share its texture";
    EXPECT_EQ(whole->texture(), left->texture());

    EXPECT_EQ(left->rect(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(left->pivot(), (Vec2{0.5f, 0}));
    // Four pixels at 4 pixels per unit make one unit.
    EXPECT_EQ(left->boundsSize(), (Vec2{1, 1})) << "the file's pixels per unit";
    EXPECT_EQ(right->rect(), (Rect{4, 0, 4, 4}));
    // The same four pixels at the sprite's own 2 pixels per unit make two units, so its value wins
    // over the file's.
    EXPECT_EQ(right->boundsSize(), (Vec2{2, 2})) << "the sprite's own pixels per unit";
    // A cut sprite's texture is the whole page, so the texel is addressed in page coordinates:
    // column 4 is the first blue one.
    EXPECT_EQ(right->texture()->Get(4, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(whole->rect(), (Rect{0, 0, 8, 4})) << "no rect: the whole page";

    ASSERT_EQ(atlas->textures().size(), 1u) << "the page; the drawn sprite holds its own pixels";
    EXPECT_EQ(atlas->textures()[0], left->texture());
    // The drawn sprite's page is reported at the size it uses: a lone 3 pixel wide sprite gives a
    // page 3 wide.
    EXPECT_EQ(atlas->GetSprite("drawn")->texture()->textureWidth(), 3);
}

TEST_F(SpriteAtlasTest, EveryMistakeIsLoggedAtItsPointerAndTheRestLoads) {
    TempFolder root;
    fs::create_directories(root.path() / "Atlas");
    fs::copy_file(World::FixtureContent() / "Atlas" / "Mistakes.atlas.json",
                  root.path() / "Atlas" / "Mistakes.atlas.json");
    // The size of this page is part of the expected messages: a rect at 8, 8 of 16 by 16 ends at
    // 24, past the page's 16.
    ASSERT_TRUE(Bitmap(16, 16, {9, 9, 9, 255}).SavePng((root.path() / "Atlas" / "Page16.png").string()));
    Resources::SetContentRoot(root.path());

    // Each entry is a JSON pointer and what is wrong there. Pages that fail still keep their
    // index, which is why the messages speak of page 1 and page 2 as not loaded, and why page 9 is
    // measured against all 5 entries.
    const char* const mistakes[] = {
        "/pixelsPerUnit: pixels per unit must be above 0, got 0",
        "/pages/1: page file \"Atlas/Missing.png\" not found",
        "/pages/2: page \"../Outside.png\" refused: it holds \"..\"",
        "/pages/3: page \"/abs/Page16.png\" refused: it is absolute",
        "/pages/4: expected a PNG file name, got integer",
        "/defaults/fill: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#zzzzzz\"",
        "/defaults/page: unknown key \"page\" (page and rect belong to one sprite)",
        "/colour: unknown key \"colour\"",
        "/sprites/badShape/shape: unknown shape \"hexagon\"",
        "/sprites/badColour/fill: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"red\"",
        "/sprites/badFill/fill/to: expected at least 3 numbers, got 2",
        "/sprites/badFill/fill/direction: unknown gradient direction \"diagonal\"",
        "/sprites/noSize/size/0: expected 1 to 4096, got 0",
        "/sprites/wrongKey/colour: unknown key \"colour\"",
        "/sprites/outside/rect: rect [8, 8, 16, 16] lies outside its page \"Page16.png\" (16x16)",
        "/sprites/missingPage/page: page 1 (\"Missing.png\") did not load",
        "/sprites/noSuchPage/page: there is no page 9: \"pages\" lists 5",
        "/sprites/refusedPage/page: page 2 (\"../Outside.png\") did not load",
        "/sprites/cutWithFill/fill: \"fill\" does not apply to a sprite cut from a page",
        "/sprites/negativeOutline/outline/width: an outline width cannot be negative",
        "/sprites/badPivot/pivot: expected an array of numbers, got string",
        "/sprites/badLayers/layers/0: a layer needs \"rect\": [x, y, width, height] in pixels from the "
        "top-left",
        "/sprites/badLayers/layers/1/rect: a layer's width and height must be above 0, got 0 x 4",
        "/sprites/badLayers/layers/2/colour: unknown key \"colour\" (a layer has rect, shape, cornerRadius, "
        "pointing, rotation, fill, outline, caption)",
        "/sprites/layersNotAList/layers: expected an array of layers, got object",
        "/sprites/notAnObject: expected a sprite object, got integer",
    };
    auto atlas = LoadAtlas("Atlas/Mistakes");
    ASSERT_NE(atlas, nullptr);
    for (const char* mistake : mistakes) {
        EXPECT_TRUE(
            world.log().Contains(std::string("Atlas/Mistakes.atlas.json: ") + mistake, LogLevel::Error))
            << mistake;
    }
    // Together with the loop above, the equal count shows that each mistake is logged once and
    // that no other error comes with them.
    EXPECT_EQ(world.log().Count(LogLevel::Error), std::size(mistakes)) << "each mistake once";
    EXPECT_EQ(atlas->errorCount(), static_cast<int>(std::size(mistakes)));

    // A sprite with a bad detail still loads, with that detail left out or at its default. Missing
    // here are those without a usable size, page or rect, and the entry that is not an object.
    const std::vector<std::string> loaded = {"good",     "badShape",    "badColour",       "badFill",
                                             "wrongKey", "cutWithFill", "negativeOutline", "badPivot",
                                             "cut",      "badLayers",   "layersNotAList"};
    EXPECT_EQ(atlas->names(), loaded);
    EXPECT_EQ(atlas->GetSprite("good")->pixelsPerUnit(), 100) << "a bad scale keeps the default";
    EXPECT_EQ(atlas->GetSprite("badPivot")->pivot(), (Vec2{0.5f, 0.5f}));
    // The size comes from the cut; the fill that does not apply is reported and otherwise ignored.
    EXPECT_EQ(atlas->GetSprite("cutWithFill")->pixelSize(), (Vec2{8, 8}));
    EXPECT_EQ(atlas->GetSprite("cut")->texture()->width(), 16);
}

// Numbers far out of range are refused where they are read, before they reach the drawing's int
// pixel arithmetic; and an atlas draws no more than its budget of pixels, so a file asking for
// full-size sprites everywhere cannot take minutes and gigabytes to start.
TEST_F(SpriteAtlasTest, NumbersAndSizesBeyondTheLimitsAreRefusedBeforeAnythingIsDrawn) {
    // The budget is 33554432 pixels, or 4096 x 8192. The four small sprites take 80 and the first
    // two big ones 33550336, leaving 4016. That is too little for "big3" and, by 80 pixels, for
    // the 4096 of "last". A refused sprite uses up nothing, so "tiny" still fits after them.
    auto atlas = SpriteAtlas::FromText(
        R"({"sprites": {
              "n": {"size": [5, 4], "layers": [{"rect": [3, 2888888890, 2, 5]}, {"rect": [0, 0, 2, 2]}]},
              "radius": {"size": [5, 4], "cornerRadius": -1e30},
              "shadow": {"size": [5, 4], "shadow": {"offset": [1e300, 0], "blur": 2}},
              "caption": {"size": [5, 4], "caption": {"text": "", "offset": [0, 1e20]}},
              "big1": {"size": [4096, 4096], "shape": "rect"},
              "big2": {"size": [4096, 4095], "shape": "rect"},
              "big3": {"size": [4096, 4096], "shape": "rect"},
              "last": {"size": [64, 64]},
              "tiny": {"size": [1, 1]} }})",
        "Atlas/Budget");
    ASSERT_NE(atlas, nullptr);
    // Only the start of some messages is given, enough to tie each error to its pointer.
    for (const char* mistake : {
             "/sprites/n/layers/0/rect/1: expected a number from -16384 to 16384, got 2.88889e+09",
             "/sprites/radius/cornerRadius: expected a number from -16384 to 16384",
             "/sprites/shadow/shadow/offset",
             "/sprites/caption/caption/offset",
             "/sprites/big3: a 4096x4096 sprite takes the atlas past the 33554432 pixels",
             "/sprites/last: a 64x64 sprite takes the atlas past",
         }) {
        EXPECT_TRUE(world.log().Contains(std::string("Atlas/Budget.atlas.json: ") + mistake, LogLevel::Error))
            << mistake;
    }
    // Four 5x4 sprites, 4096 x 8191 in the big ones and a last pixel fill the budget to 4015 short.
    EXPECT_EQ(atlas->names(),
              (std::vector<std::string>{"n", "radius", "shadow", "caption", "big1", "big2", "tiny"}));
    // The layer that could be read is still drawn.
    EXPECT_EQ(PixelsOf(*atlas->GetSprite("n")).Get(0, 0), (Pixel{255, 255, 255, 255}));
}

TEST_F(SpriteAtlasTest, TextThatIsNoAtlasLoadsNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The first text breaks off and cannot be parsed; the second is valid JSON whose top level is
    // an array. Both must give null, not an empty atlas.
    const Case cases[] = {
        {R"({"sprites": {)", "Atlas/Broken.atlas.json: invalid JSON"},
        {R"([{"sprites": {}}])", "Atlas/Broken.atlas.json: /: expected an atlas object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so a message left by the one before cannot satisfy the check.
        world.log().Clear();
        EXPECT_EQ(SpriteAtlas::FromText(c.text, "Atlas/Broken"), nullptr);
        EXPECT_TRUE(world.log().Contains(c.message, LogLevel::Error));
    }
    // Unlike the cases above, an object without "sprites" gives an atlas with nothing in it, and
    // the lack is still logged as an error.
    auto empty = SpriteAtlas::FromText(R"({"pages": []})", "Atlas/Empty");
    ASSERT_NE(empty, nullptr) << "an atlas without sprites is still an atlas";
    EXPECT_EQ(empty->spriteCount(), 0);
    EXPECT_TRUE(
        world.log().Contains("Atlas/Empty.atlas.json: /: an atlas needs \"sprites\"", LogLevel::Error));
}

TEST_F(SpriteAtlasTest, SpritePathsResolveThroughTheCachedAtlas) {
    auto atlas = LoadAtlas("Atlas/Items");
    ASSERT_NE(atlas, nullptr);
    auto key = Resources::Load("sprite", "Atlas/Items#key");
    EXPECT_EQ(key, atlas->GetSprite("key")) << "the atlas's own sprite, not a copy";
    EXPECT_EQ(AssetToString(key.get()), "sprite:Atlas/Items#key") << "writes back as it was read";

    struct Bad {
        const char* path;
        const char* message;
    };
    // In turn: a name the atlas does not have, no # at all, nothing after the #, an atlas that
    // does not exist, and a path that climbs out of the content root.
    const Bad bad[] = {
        {"Atlas/Items#nope", "Atlas/Items.atlas.json: sprite \"nope\" not found"},
        {"Atlas/Items", "sprite \"Atlas/Items\": expected \"<atlas path>#<sprite name>\""},
        {"Atlas/Items#", "expected \"<atlas path>#<sprite name>\""},
        {"Atlas/Nowhere#key", "sprite \"Atlas/Nowhere#key\": no atlas file \"Atlas/Nowhere.atlas.json\""},
        {"../Atlas/Items#key", "refused: it holds \"..\""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.path);
        world.log().Clear();
        EXPECT_EQ(Resources::Load("sprite", b.path), nullptr);
        EXPECT_TRUE(world.log().Contains(b.message, LogLevel::Error));
    }

    // Everything at an atlas's path is its sprites; other paths give their one asset.
    std::vector<std::shared_ptr<Asset>> all = Resources::LoadAll("Atlas/Items");
    ASSERT_EQ(all.size(), 10u);
    // The very same objects as the atlas holds, in the same order, not just equal ones.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], atlas->sprites()[i]);
    EXPECT_EQ(Resources::LoadAll("Jsons/Note").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll("Atlas/Nowhere").empty());

    // Unloading the atlas takes its cached sprites along, so the next load reads the file again.
    Resources::Unload("Atlas/Items");
    auto reloaded = Resources::Load("sprite", "Atlas/Items#key");
    ASSERT_NE(reloaded, nullptr);
    // The test still holds the old key, so its address cannot have been used again; a different
    // pointer really means a new sprite.
    EXPECT_NE(reloaded, key);
    // The reloaded sprite is cached in its turn, so asking twice gives one object.
    EXPECT_EQ(Resources::Load("sprite", "Atlas/Items#key"), reloaded);
}

// A drawn sprite is drawn when its texture is first asked for, alone: loading an atlas draws
// nothing, and what is drawn comes out as if the whole atlas had been drawn at once.
TEST_F(SpriteAtlasTest, DrawnSpritesAreDrawnWhenFirstShown) {
    auto atlas = LoadAtlas("Atlas/Items");
    ASSERT_NE(atlas, nullptr);
    auto key = atlas->GetSprite("key"), coin = atlas->GetSprite("coin");
    ASSERT_TRUE(key && coin);
    // Taken before any texture is asked for, so the checks below can show that drawing moves
    // nothing.
    const Rect keyRect = key->rect(), coinRect = coin->rect();
    const Vec4 uv = key->outerUV();

    // The count covers all pages, so the test works with the difference. Had reading the
    // rectangles or the UVs above already drawn the key, its bytes would be in this figure and the
    // difference below would come out as 0.
    const std::size_t before = RecipePage::AllResidentBytes();
    std::shared_ptr<const Bitmap> keyPixels = key->texture();
    EXPECT_EQ(key->outerUV(), uv) << "the geometry was known before the drawing";
    EXPECT_EQ(RecipePage::AllResidentBytes() - before,
              static_cast<std::size_t>(keyPixels->width() * keyPixels->height()) * sizeof(Pixel))
        << "the key alone was drawn: the coin was not asked for";
    // Compared with a bitmap nothing was drawn into, to show that the key has real content.
    EXPECT_FALSE(PixelsOf(*key) ==
                 Premultiplied(Bitmap(static_cast<int>(keyRect.width), static_cast<int>(keyRect.height))));
    // Places on the page are settled at load, so drawing the key leaves the coin where it was.
    EXPECT_EQ(coin->rect(), coinRect);

    // The same atlas loaded again and drawn whole gives the same pixels, sprite for sprite.
    Resources::UnloadAll();
    auto whole = LoadAtlas("Atlas/Items");
    ASSERT_NE(whole, nullptr);
    // The first atlas is still held here, so a different pointer proves that the second was loaded
    // anew and did not come from the cache.
    ASSERT_NE(whole, atlas);
    whole->DrawAll();
    // The coin of the first atlas is drawn only now, on demand, while its counterpart was drawn by
    // DrawAll.
    EXPECT_TRUE(PixelsOf(*coin) == PixelsOf(*whole->GetSprite("coin")));
    EXPECT_TRUE(PixelsOf(*key) == PixelsOf(*whole->GetSprite("key")));
    atlas->DrawAll();  // the other eight, beside the two drawn
    for (const auto& sprite : atlas->sprites()) {
        SCOPED_TRACE(sprite->name());
        EXPECT_TRUE(*sprite->texture() == *whole->GetSprite(sprite->name())->texture())
            << "drawn bit by bit, every sprite ends up as it would drawn at once, in the same place";
    }
}

// A held sprite keeps what it needs to be drawn: its atlas may go from the cache (and from memory)
// before the sprite is ever shown.
TEST_F(SpriteAtlasTest, ASpriteHeldPastItsAtlasStillDraws) {
    // Only a weak pointer is kept: the shared one from the load ends with this statement, leaving
    // the cache to hold the atlas. A shared pointer here would keep the atlas alive and defeat the
    // test.
    std::weak_ptr<SpriteAtlas> seen = LoadAtlas("Atlas/Items");
    std::shared_ptr<Sprite> key = seen.lock()->GetSprite("key");
    Resources::UnloadAll();
    // Without this the comparison below would prove little, as the sprite could still be leaning
    // on a living atlas.
    ASSERT_TRUE(seen.expired());
    EXPECT_TRUE(PixelsOf(*key) == PixelsOf(*LoadAtlas("Atlas/Items")->GetSprite("key")));
}

// Unloading what a finished level used must not drop an atlas whose sprites are still on screen:
// the next sprite asked of it would draw the whole atlas again, as a second set of pages.
TEST_F(SpriteAtlasTest, AnAtlasStaysCachedWhileAnyOfItsSpritesIsHeld) {
    struct Case {
        const char* name;
        bool holdAtlas, holdSprite, holdByPath;
        bool stays;
    };
    // The atlas may go only when neither it nor a sprite of it is held. The two sprite cases
    // differ in how the sprite was obtained, which must make no difference.
    const Case cases[] = {
        {"nothing held", false, false, false, false},
        {"a sprite held, taken from the atlas", false, true, false, true},
        {"a sprite held, loaded by its path", false, false, true, true},
        {"the atlas held", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty cache, so its atlas is loaded anew and nothing carries
        // over from the case before.
        Resources::UnloadAll();
        std::weak_ptr<SpriteAtlas> seen = LoadAtlas("Atlas/Items");
        // The pointers for what a case does not hold stay null, so exactly the references named in
        // the table are alive when the cache is cleaned.
        std::shared_ptr<SpriteAtlas> atlas = c.holdAtlas ? seen.lock() : nullptr;
        std::shared_ptr<Sprite> sprite = c.holdSprite ? seen.lock()->GetSprite("key") : nullptr;
        std::shared_ptr<Asset> byPath = c.holdByPath ? Resources::Load("sprite", "Atlas/Items#key") : nullptr;
        // The result is dropped at once, leaving the coin held by nothing outside. Having been
        // loaded by path must not be enough to keep the atlas, or the first case would fail.
        if (!c.holdByPath) Resources::Load("sprite", "Atlas/Items#coin");  // cached, then unused
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(!seen.expired(), c.stays);
        if (c.stays) {
            // Asked again, the sprite comes from the same atlas and the same pages.
            auto again = std::dynamic_pointer_cast<Sprite>(Resources::Load("sprite", "Atlas/Items#key"));
            ASSERT_NE(again, nullptr);
            // Both ways of asking give one object, so no second set of pages is drawn for the held
            // sprite.
            EXPECT_EQ(again, seen.lock()->GetSprite("key"));
        }
    }
    // Once the last sprite goes, so does the atlas.
    Resources::UnloadAll();
    std::weak_ptr<SpriteAtlas> seen = LoadAtlas("Atlas/Items");
    auto sprite = Resources::Load("sprite", "Atlas/Items#key");
    // Run once with the sprite held and once after it is let go, so that the atlas's end can be
    // put down to the sprite alone.
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(seen.expired());
    sprite.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(seen.expired());
}

}  // namespace
}  // namespace engine::testing
