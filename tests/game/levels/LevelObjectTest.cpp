// The current level's object: loaded from its template at the origin under the template's name,
// refused and missing names logged, and removal from inside the level's own scripts, after which
// what only the level used is unloaded.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "game/levels/LevelSystem.h"
#include "tests/game/levels/LevelTestScreen.h"

namespace levels_test {
namespace {

// A level script that ends its own level in the middle of its frame, then carries on.
class EndsLevel : public engine::Behaviour {
public:
    LevelSystem* system = nullptr;
    bool ended = false;
    bool levelGoneAtOnce = false;
    std::string nameAfterwards;

protected:
    void Update() override {
        if (ended) return;
        ended = true;
        system->RemoveCurrLevelGo();
        levelGoneAtOnce = !system->CurrLevel_Go && gameObject()->IsDestroyed();
        nameAfterwards = gameObject()->name();  // still its own memory until the frame ends
    }
};

class LevelObjectTest : public ::testing::Test, public LevelWorld {
protected:
    LevelObjectTest() {
        ShipTable(FreshTable(2));
        ShipFile("Atlas/Items.atlas.json",
                 TempFolder::Read(World::FixtureContent().string() + "/Atlas/Items.atlas.json"));
        ShipFile("Protos/Levels/Day1.prefab.json", R"({
            "name": "Day1", "tag": "Level", "transform": { "position": [3, -2, 1] },
            "children": [ { "name": "Coin", "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#coin" } ] } ]
        })");
        system.Init(MakeSelectScreen(2));
    }
    LevelSystem system;
};

TEST_F(LevelObjectTest, LoadedLevelCarriesTheTemplateNameAndStandsAtTheOrigin) {
    engine::GameObject* go = system.LoadLevelGo("Day1");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "Day1");
    EXPECT_EQ(go->transform()->position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(system.CurrLevel_Go.get(), go);
    EXPECT_EQ(engine::GameObject::FindWithTag("Level"), go);

    // Loading again replaces it: one level at a time.
    ASSERT_TRUE(system.LoadLevelGo("Day1"));
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Level").size(), 1u);
}

TEST_F(LevelObjectTest, MissingAndRefusedNamesGiveNoLevelAndAreLogged) {
    struct Case {
        const char* name;
        const char* logged;
    };
    for (const Case& c : {Case{"Day9", "无法加载资源，路径为: Protos/Levels/Day9"},
                          Case{"../../Jsons/Level", "Protos/Levels/../../Jsons/Level"},
                          Case{"", "无法加载资源，路径为: Protos/Levels/"}}) {
        SCOPED_TRACE(c.name);
        world.log().Clear();
        EXPECT_EQ(system.LoadLevelGo(c.name), nullptr);
        EXPECT_FALSE(system.CurrLevel_Go);
        EXPECT_TRUE(world.log().Contains(c.logged, engine::LogLevel::Error));
    }
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Level").empty());
}

TEST_F(LevelObjectTest, LevelRemovedByItsOwnScriptIsGoneAtOnceAndItsResourcesUnloadedAfterTheFrame) {
    engine::GameObject* go = system.LoadLevelGo("Day1");
    ASSERT_TRUE(go);
    std::weak_ptr<engine::Asset> sprite = engine::Resources::Load("sprite", "Atlas/Items#coin");
    std::weak_ptr<engine::Asset> level = engine::Resources::LoadPrefab("Protos/Levels/Day1");
    ASSERT_FALSE(sprite.expired());
    auto* script = go->AddComponent<EndsLevel>();
    script->system = &system;
    engine::Ref<EndsLevel> alive(script);

    world.Step();  // the script removes its level; the object is freed at the end of the frame
    EXPECT_FALSE(alive);
    EXPECT_FALSE(system.CurrLevel_Go);
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Level").empty());

    world.Step();  // the next frame unloads what only the level used
    EXPECT_TRUE(level.expired());
    EXPECT_TRUE(sprite.expired());

    system.RemoveCurrLevelGo();  // nothing loaded: nothing to do
    world.Step();
}

}  // namespace
}  // namespace levels_test
