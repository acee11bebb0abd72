// The sprite cache between runs: a good file is read instead of drawing, and a damaged, cut-short,
// foreign or out-of-date one is never trusted: the sprite is drawn again and the file replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/SpriteCache.h"
#include "engine/assets/SpriteRecipe.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Three tests judge SpriteCache from outside: the pixels it hands back must equal what
// RasterizeRecipe draws for the same recipe, and the inode of the sprite's file shows whether it
// was read or replaced. Bytes and Write take a file out, damage it and put it back between two
// draws. The cache folder is set through a static call and so outlasts a single test object, which
// is why the fixture sets it before each test and clears it afterwards.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// caller's next draw looks for them.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A rename puts a new file in place: its inode tells a rewrite from a file left alone.
ino_t Inode(const fs::path& file) {
    struct stat info {};
    // Zero stands for a missing file, so a file that appears where there was none also counts as a
    // change.
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

SpriteRecipe Recipe(int width, Color fill) {
    SpriteRecipe recipe;
    recipe.width = width;
    recipe.height = 20;
    recipe.shape = SpriteShape::RoundedRect;
    recipe.fill.color = fill;
    recipe.outline = {2, {0, 0, 0, 1}};
    return recipe;
}

class SpriteCacheTest : public ::testing::Test {
protected:
    // The "sprites" subfolder is only named here, not created; the last test relies on that.
    SpriteCacheTest() { SpriteCache::SetFolder(folder.path() / "sprites"); }
    // This body runs before the members are destroyed, so the cache is off by the time the
    // temporary folder goes.
    ~SpriteCacheTest() override { SpriteCache::SetFolder({}); }
    World world;
    TempFolder folder;
};

TEST_F(SpriteCacheTest, AGoodFileIsReadAndABadOneIsDrawnAgainAndReplaced) {
    const SpriteRecipe recipe = Recipe(30, {1, 0.5f, 0, 1});
    const SpriteRecipe other = Recipe(30, {0, 0.5f, 1, 1});  // same size, another sprite
    const Bitmap drawn = RasterizeRecipe(recipe);
    const fs::path file = SpriteCache::FileFor(recipe);
    ASSERT_FALSE(file.empty());
    // Only the fill differs. Were the two paths equal, the "another sprite's file" case below
    // would put the right sprite in place.
    ASSERT_NE(file, SpriteCache::FileFor(other));

    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;  // null: left as written
        bool trusted;
    };
    // Each damage leaves something else intact: the flipped pixel byte keeps the length, while
    // cutting four bytes or adding one keeps the bytes before that point.
    const Case cases[] = {
        {"as written", nullptr, true},
        {"one pixel byte flipped", [](std::string& b) { b[b.size() - 7] ^= 0x10; }, false},
        {"cut short", [](std::string& b) { b.resize(b.size() - 4); }, false},
        {"one byte too many", [](std::string& b) { b += '\0'; }, false},
        {"an older rasteriser's", [](std::string& b) { b[8] = static_cast<char>(b[8] - 1); }, false},
        {"another sprite's file",
         [&](std::string& b) {
             // Drawing it first makes sure its file exists. Those bytes are a whole, undamaged
             // file of the same dimensions, so only a check of which sprite it holds can reject
             // it.
             SpriteCache::Draw(other);
             b = Bytes(SpriteCache::FileFor(other));
         },
         false},
        {"not a sprite file", [](std::string& b) { b = "{\"hello\": 1}"; }, false},
        {"empty", [](std::string& b) { b.clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a miss; otherwise the file left by the case before would be read.
        fs::remove(file);
        EXPECT_TRUE(SpriteCache::Draw(recipe) == drawn) << "a miss draws";
        ASSERT_TRUE(fs::exists(file)) << "and keeps what it drew";
        if (c.damage) {
            std::string bytes = Bytes(file);
            c.damage(bytes);
            Write(file, bytes);
        }
        // Taken after the damage, so a later difference can only come from the cache itself.
        const ino_t before = Inode(file);
        EXPECT_TRUE(SpriteCache::Draw(recipe) == drawn);
        EXPECT_EQ(Inode(file) == before, c.trusted) << (c.trusted ? "read, not rewritten" : "replaced");
        const ino_t repaired = Inode(file);
        // A replacement that was itself unreadable would be drawn and replaced once more, changing
        // the inode again.
        EXPECT_TRUE(SpriteCache::Draw(recipe) == drawn);
        EXPECT_EQ(Inode(file), repaired) << "the replacement is good";
    }
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().extension(), ".sprite") << "no temporary file is left behind";
}

// A sprite drawn into its place on a page: read back row by row into the page's image (an odd
// width, so the checksum's words run across rows) or drawn, premultiplied either way, nothing
// written outside its rectangle; a damaged file is still never trusted.
TEST_F(SpriteCacheTest, DrawIntoPutsThePremultipliedPixelsInPlaceReadOrDrawn) {
    // With alpha at 0.6 the premultiplied colour differs from the straight one, so a forgotten or
    // doubled multiplication shows.
    const SpriteRecipe recipe = Recipe(31, {1, 0.5f, 0, 0.6f});
    const Bitmap drawn = RasterizeRecipe(recipe);
    // The 31x20 sprite at (2, 3) leaves margins of 2 columns left and right, 3 rows above and 1
    // below, which must stay as a new bitmap has them.
    Bitmap expected(35, 24);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            expected.Set(2 + x, 3 + y, Bitmap::Premultiplied(drawn.Get(x, y)));
    }
    const fs::path file = SpriteCache::FileFor(recipe);
    struct Case {
        const char* name;
        bool cacheOn;
        std::function<void()> before;
        bool rewritten;
    };
    // Order matters: the miss writes the file that the next case reads and the last one damages.
    const Case cases[] = {
        {"cache off", false, [] {}, false},
        {"a miss", true, [&] { fs::remove(file); }, true},
        {"a good file", true, [] {}, false},
        {"a damaged file", true,
         [&] {
             std::string bytes = Bytes(file);
             // One bit changes and the length does not, so only a check of the contents can
             // notice.
             bytes[bytes.size() - 130] ^= 0x01;
             Write(file, bytes);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache::SetFolder(c.cacheOn ? folder.path() / "sprites" : fs::path());
        c.before();
        const ino_t before = Inode(file);
        Bitmap target(35, 24);
        SpriteCache::DrawInto(recipe, target, 2, 3);
        EXPECT_TRUE(target == expected);
        // With the cache off only the pixels are checked.
        if (c.cacheOn) {
            EXPECT_EQ(Inode(file) != before, c.rewritten);
        }
    }
}

TEST_F(SpriteCacheTest, OffWithoutAFolderAndKeyedByEverythingThatIsDrawn) {
    SpriteCache::SetFolder({});
    EXPECT_TRUE(SpriteCache::FileFor(Recipe(10, {1, 1, 1, 1})).empty());
    EXPECT_TRUE(SpriteCache::Draw(Recipe(10, {1, 1, 1, 1})) == RasterizeRecipe(Recipe(10, {1, 1, 1, 1})));
    // The fixture had already named this folder, so neither naming it nor drawing with the cache
    // off may create it.
    EXPECT_FALSE(fs::exists(folder.path() / "sprites"));

    SpriteCache::SetFolder(folder.path() / "sprites");
    const SpriteRecipe base = Recipe(10, {1, 1, 1, 1});
    SpriteRecipe outline = base, layer = base, caption = base, shadow = base;
    outline.outline.width = 3;
    // Even a layer left at its defaults has to change the key.
    layer.layers.push_back({});
    caption.caption.text = "A";
    shadow.shadow.enabled = true;
    for (const SpriteRecipe* changed : {&outline, &layer, &caption, &shadow})
        EXPECT_NE(SpriteCache::FileFor(*changed), SpriteCache::FileFor(base));
    // A recipe built afresh from equal values must find the same file, or nothing would be found
    // again on a later run.
    EXPECT_EQ(SpriteCache::FileFor(Recipe(10, {1, 1, 1, 1})), SpriteCache::FileFor(base));
}

}  // namespace
}  // namespace engine::testing
