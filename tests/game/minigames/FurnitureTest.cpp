// Furniture toggled by GzOrCtClickComponent, one run of its block per tap: a drawer's pictures and
// the colliders of the items inside follow the state; a curtain shows its first picture only while
// closed; the tap area takes the open or the closed shape (a single door copies the box, a double
// door the polygon too, needArea false leaves it); each kind's default sound is loaded once and
// reused; furniture that starts open keeps its items pickable; a Target without its shapes is
// logged and left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/furniture/GzOrCtClickComponent.h"
#include "tests/game/minigames/MiniGameWorld.h"
#include "tests/support/World.h"

namespace {

using engine::Vec2;
using engine::testing::World;
using minigame_test::MiniGameWorld;

// Runs one furniture command through its flowchart block and reads the results off the scene:
// colliders, picture alphas, tap shape and sounds. Options feeds both Scene, which builds the
// piece with its shapes and items, and Flowchart, which writes the command that refers to them by
// name. Room joins the two, steps one frame so the starting state is applied, and then each Tap
// toggles the piece once. Room's static readers look objects up by name on each call, so they need
// a living Room.
struct Options {
    const char* kind = "ChouTi";
    const char* doors = "DanKai";
    bool isopen = false;
    bool needArea = true;
    bool shapes = true;
};

// "Piece": closed tap box 2 × 1, open box 2 × 2 a half down, open polygon a triangle, closed one a
// square; two pictures; "ItemA" and "ItemB" inside. Block "Tap" runs the command.
std::string Scene(const Options& o) {
    // Both shapes are inactive and serve only as patterns to copy from. The text ends in a comma
    // because "Inside" follows it in the child list; without shapes it is empty and the list stays
    // valid.
    std::string shapes = o.shapes ? R"(
        {"name": "OpenShape", "active": false, "components": [
            {"type": "BoxCollider2D", "size": [2, 2], "offset": [0, -0.5]},
            {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]}]},
        {"name": "CloseShape", "active": false, "components": [
            {"type": "BoxCollider2D", "size": [2, 1]},
            {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [1, 1], [0, 1]]]}]},)"
                                  : "";
    // The piece itself starts with the closed box and the closed square, so a swap shows up only
    // after opening, and closing has to bring these same values back.
    return R"({"name": "Piece", "components": [
                  {"type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#key"},
                  {"type": "BoxCollider2D", "size": [2, 1]},
                  {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [1, 1], [0, 1]]]},
                  {"type": "Clickable2D"}],
               "children": [)" +
           shapes + R"(
                  {"name": "Inside", "components": [{"type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#coin"}]}]},
              {"name": "ItemA", "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
              {"name": "ItemB", "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]})";
}

// Both items are listed by their colliders, which the command switches on and off; the objects
// themselves stay active.
std::string Flowchart(const Options& o) {
    return std::string(R"("blocks": [{"name": "Tap", "commands": [{"type": "GzOrCtClickComponent",
        "Target": "@Piece:Clickable2D", "jiaJuType": ")") +
           o.kind + R"(", "boxCountType": ")" + o.doors + R"(", "isopen": )" + (o.isopen ? "true" : "false") +
           R"(, "needArea": )" + (o.needArea ? "true" : "false") +
           R"(, "ItemArrys": ["@ItemA:BoxCollider2D", "@ItemB:BoxCollider2D"]}]}])";
}

struct Room {
    explicit Room(const Options& o = {}) : world(Flowchart(o), Scene(o)) {
        // The furniture's default sounds are the game's own.
        engine::Resources::SetContentRoot(World::ShippedContent());
        // The command applies its starting state in this frame, so items in closed furniture are
        // already unpickable before any tap.
        world.Step();
        command = dynamic_cast<GzOrCtClickComponent*>(world.flowchart->FindBlock("Tap")->CommandAt(0));
    }
    // Starts the block directly instead of clicking the piece, so the result does not depend on
    // where the current tap shape lies. The frame after it lets the command run and the block end.
    void Tap() {
        world.flowchart->ExecuteBlock("Tap");
        world.Step();
    }
    // Both items must agree, so a state reaching only one of them fails here, whichever test
    // asked.
    static bool ItemsOn() {
        bool a = engine::GameObject::Find("ItemA")->GetComponent<engine::BoxCollider2D>()->enabled();
        bool b = engine::GameObject::Find("ItemB")->GetComponent<engine::BoxCollider2D>()->enabled();
        EXPECT_EQ(a, b);
        return a;
    }
    // The piece's own picture comes first, then the child's: {0, 1} means that only "Inside" can
    // be seen.
    static std::vector<float> Alphas() {
        return {engine::GameObject::Find("Piece")->GetComponent<engine::SpriteRenderer>()->color().a,
                engine::GameObject::Find("Piece/Inside")->GetComponent<engine::SpriteRenderer>()->color().a};
    }
    static engine::BoxCollider2D* Box() {
        return engine::GameObject::Find("Piece")->GetComponent<engine::BoxCollider2D>();
    }
    static std::vector<std::vector<Vec2>> Polygon() {
        return engine::GameObject::Find("Piece")->GetComponent<engine::PolygonCollider2D>()->paths();
    }

    MiniGameWorld world;
    GzOrCtClickComponent* command = nullptr;
};

TEST(Furniture, ADrawerShowsItsPicturesAndFreesItsItemsWhileOpenAndTheBlockGoesOnAtOnce) {
    Room room;
    EXPECT_FALSE(Room::ItemsOn());  // closed at start: the items inside cannot be picked
    EXPECT_EQ(room.command->GetSummary(), "Piece Open:False");
    room.Tap();
    EXPECT_TRUE(Room::ItemsOn());
    // The drawer shows and hides both pictures together, by alpha and not by deactivating them, so
    // Find still reaches "Inside" when it is closed.
    EXPECT_EQ(Room::Alphas(), (std::vector<float>{1, 1}));
    EXPECT_TRUE(room.command->isopen);
    // One frame is enough: the command does not hold the block until the sound or anything else
    // has ended.
    EXPECT_FALSE(room.world.flowchart->FindBlock("Tap")->IsExecuting());
    room.Tap();
    EXPECT_FALSE(Room::ItemsOn());
    EXPECT_EQ(Room::Alphas(), (std::vector<float>{0, 0}));
    EXPECT_EQ(room.command->GetSummary(), "Piece Open:False");
}

TEST(Furniture, ACurtainShowsItsFirstPictureOnlyWhileClosed) {
    Room room({.kind = "ChuangLian"});
    room.Tap();
    // Unlike the drawer, the curtain swaps its two pictures, so exactly one is visible in either
    // state.
    EXPECT_EQ(Room::Alphas(), (std::vector<float>{0, 1}));
    room.Tap();
    EXPECT_EQ(Room::Alphas(), (std::vector<float>{1, 0}));
}

TEST(Furniture, TheTapAreaTakesTheOpenOrClosedShape) {
    // The square is the closed outline, the triangle the open one. A square after opening
    // therefore proves that the polygon was not copied.
    const std::vector<std::vector<Vec2>> square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::vector<std::vector<Vec2>> triangle{{{0, 0}, {1, 0}, {0, 1}}};
    struct Case {
        Options options;
        Vec2 openSize, openOffset;
        std::vector<std::vector<Vec2>> openPolygon;
    };
    // The first and third cases keep the default kind, ChouTi. The third would copy both shapes as
    // a double door, so only needArea can explain its box staying 2 × 1 with no offset.
    const Case cases[] = {
        {{.doors = "DanKai"}, {2, 2}, {0, -0.5f}, square},  // a single door: the box only
        {{.kind = "Gz", .doors = "ShuangKai"}, {2, 2}, {0, -0.5f}, triangle},
        {{.doors = "ShuangKai", .needArea = false}, {2, 1}, {0, 0}, square},  // never swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options.doors) + (c.options.needArea ? "" : " without needArea"));
        Room room(c.options);
        room.Tap();
        EXPECT_EQ(Room::Box()->size(), c.openSize);
        EXPECT_EQ(Room::Box()->offset(), c.openOffset);
        EXPECT_EQ(Room::Polygon(), c.openPolygon);
        // Closing gives the same result in every case, whether the shapes were swapped back or
        // never touched.
        room.Tap();
        EXPECT_EQ(Room::Box()->size(), (Vec2{2, 1}));
        EXPECT_EQ(Room::Box()->offset(), (Vec2{0, 0}));
        EXPECT_EQ(Room::Polygon(), square);
    }
}

TEST(Furniture, EachKindPlaysItsDefaultSoundLoadedOnceAtTheGamesVolume) {
    struct Case {
        const char* kind;
        const char* clip;
    };
    // The last two kinds share one clip, so five kinds need only four sounds.
    const Case cases[] = {{"ChouTi", "chouti"},
                          {"ChuangLian", "chuanglian"},
                          {"Delete", "delete"},
                          {"Gz", "KaiGuiZi"},
                          {"BingXiang", "KaiGuiZi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Room room({.kind = c.kind});
        room.Tap();
        // Held across the second tap so that the comparison below is between clip objects, not
        // names; a second load could give an equal name.
        auto loaded = room.command->soundClip;
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->name(), c.clip);
        room.Tap();
        EXPECT_EQ(room.command->soundClip, loaded);  // kept, not loaded again
        const auto& plays = room.world.audio().plays();
        // Must stop here on a wrong count, since the lines below read the second play. Two taps
        // give two plays, so closing sounds as well as opening.
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[1].clip, c.clip);
        EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    }
}

TEST(Furniture, FurnitureThatStartsOpenKeepsItsItemsPickable) {
    Room room({.isopen = true});
    EXPECT_TRUE(Room::ItemsOn());
    room.Tap();  // the first toggle closes it
    EXPECT_FALSE(Room::ItemsOn());
}

TEST(Furniture, ATargetWithoutItsShapesOrATargetAtAllIsLoggedAndTheBlockGoesOn) {
    // The missing shapes are logged in the first frame, before any tap.
    Room room({.shapes = false});
    EXPECT_TRUE(room.world.log().Contains("Piece: the furniture lacks its two tap-shape children"));
    room.Tap();
    // The toggle is refused as a whole: the state stays closed instead of flipping without a shape
    // to match, and the block still ends.
    EXPECT_FALSE(room.command->isopen);
    EXPECT_FALSE(room.world.flowchart->FindBlock("Tap")->IsExecuting());

    // An empty scene and a command with no fields set: the summary, the start and the run each
    // have to cope with a null Target.
    MiniGameWorld bare(R"("blocks": [{"name": "Tap", "commands": [{"type": "GzOrCtClickComponent"}]}])", "");
    bare.Step();
    auto* command = dynamic_cast<GzOrCtClickComponent*>(bare.flowchart->FindBlock("Tap")->CommandAt(0));
    EXPECT_EQ(command->GetSummary(), "Error: No target");
    EXPECT_TRUE(bare.log().Contains("Logic: GzOrCtClickComponent has no Target"));
    bare.flowchart->ExecuteBlock("Tap");
    bare.Step();
    EXPECT_FALSE(bare.flowchart->FindBlock("Tap")->IsExecuting());
}

}  // namespace
