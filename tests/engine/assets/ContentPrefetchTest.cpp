// Reading a scene and its atlases ahead: the load takes what was parsed (once), builds the same
// scene as a load that reads its files itself, and a broken file is still reported by its loader,
// with its name, exactly as without the read-ahead.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentPrefetch.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/JsonValue.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// A content folder with one scene drawing a sprite of one atlas, and a scene that is not JSON.
struct Content {
    TempFolder folder;
    Content() {
        fs::create_directories(folder.path() / "Scenes");
        fs::create_directories(folder.path() / "Atlas");
        std::ofstream(folder.path() / "Scenes/Room.prefab.json") << R"([
            { "name": "Key", "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Room#key" } ] },
            { "name": "Note", "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Missing#x" } ] }
        ])";
        std::ofstream(folder.path() / "Atlas/Room.atlas.json")
            << R"({ "sprites": { "key": { "size": [40, 40], "shape": "circle", "fill": "#ffe07a" } } })";
        std::ofstream(folder.path() / "Scenes/Broken.prefab.json") << R"([ { "name": )";
        Resources::SetContentRoot(folder.path());
    }
    fs::path File(const char* relative) const { return folder.path() / relative; }
};

TEST(ContentPrefetch, TheSceneAndTheAtlasesItNamesAreHandedOverOnce) {
    World world;
    Content content;
    ContentPrefetch::Scene("Scenes/Room");
    JsonValue scene, atlas, again;
    ASSERT_TRUE(ContentPrefetch::Take(content.File("Scenes/Room.prefab.json"), &scene));
    ASSERT_TRUE(scene.isArray());
    EXPECT_EQ(scene.asArray().size(), 2u);
    ASSERT_TRUE(ContentPrefetch::Take(content.File("Atlas/Room.atlas.json"), &atlas));
    EXPECT_TRUE(atlas.isObject());
    EXPECT_FALSE(ContentPrefetch::Take(content.File("Scenes/Room.prefab.json"), &again));
    EXPECT_FALSE(ContentPrefetch::Take(content.File("Atlas/Missing.atlas.json"), &again));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);

    // What is not taken goes with Clear.
    ContentPrefetch::Scene("Scenes/Room");
    ContentPrefetch::Clear();
    EXPECT_FALSE(ContentPrefetch::Take(content.File("Scenes/Room.prefab.json"), &again));
}

TEST(ContentPrefetch, ALoadReadAheadBuildsWhatAPlainLoadBuildsAndReportsTheSame) {
    struct Case {
        const char* scene;
        size_t roots;
        const char* error;  // what the load logs, in so many lines
        size_t errors;
    } cases[] = {
        {"Scenes/Room", 2, "Room.prefab.json: /1/components/0/sprite: asset \"sprite:Atlas/Missing#x\"", 2},
        {"Scenes/Broken", 0, "Scenes/Broken.prefab.json: invalid JSON: parse error at line 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        for (bool ahead : {false, true}) {
            SCOPED_TRACE(ahead ? "read ahead" : "read by the load");
            World world;
            Content content;
            if (ahead) ContentPrefetch::Scene(c.scene);
            EXPECT_EQ(LoadScene(c.scene).size(), c.roots);
            ContentPrefetch::Clear();
            EXPECT_TRUE(world.log().Contains(c.error, LogLevel::Error));
            EXPECT_EQ(world.log().Count(LogLevel::Error), c.errors);
            if (c.roots) {
                auto* key = GameObject::Find("Key")->GetComponent<SpriteRenderer>();
                ASSERT_TRUE(key && key->sprite());
                EXPECT_EQ(key->sprite()->pixelSize(), Vec2(40, 40));
            }
        }
    }
}

}  // namespace
}  // namespace engine::testing
