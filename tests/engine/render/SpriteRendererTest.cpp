// SpriteRenderer: its fields from scene files (sprites and materials as typed strings), its world
// bounds under scale, rotation, pivot and flips, and the rule that a shared material is copied
// before one renderer changes it.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Compares origin and size field by field with NearlyEqual, because scaled and rotated bounds
// carry float rounding: the 45 degree case is written with 1.06066, a rounded value that exact
// equality would reject.
bool Near(Rect a, Rect b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.width, b.width) &&
           NearlyEqual(a.height, b.height);
}

// Gives a failed bounds check readable numbers, in the same x, y, width, height order as the
// expected rectangles.
std::string Show(Rect r) {
    return Str("{", r.x, ", ", r.y, ", ", r.width, ", ", r.height, "}");
}

// Each of the three objects covers one situation: Key sets every field, Plank sets only the sprite
// so the rest must keep their defaults, and Lost names a sprite the atlas does not have.
TEST(SpriteRenderer, SceneFilesAssignSpritesAndMaterialsByTypedString) {
    World world;
    // The second argument is the path that load errors must quote, so the log check for the lost
    // sprite depends on it.
    auto roots = LoadSceneText(R"([
        { "name": "Key", "transform": { "position": [1, 2, 0] },
          "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#key", "color": "#ff000080",
                            "flipX": true, "flipY": true, "sortingOrder": 5, "sortingLayer": 2,
                            "material": "material:Test/Grey" } ] },
        { "name": "Plank", "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#plank" } ] },
        { "name": "Lost", "components": [ { "type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#nope",
                                            "sortingOrder": 1 } ] } ])",
                               "Scenes/Room.prefab.json");
    // Stops the test here on a wrong count, since roots is indexed up to 2 below.
    ASSERT_EQ(roots.size(), 3u);
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", "Atlas/Items"));
    ASSERT_NE(atlas, nullptr);

    auto* key = roots[0]->GetComponent<SpriteRenderer>();
    ASSERT_NE(key, nullptr);
    // Compares pointers, not contents: the renderer must hold the very sprite the loaded atlas
    // hands out. The material check below asks the same of the cached material.
    EXPECT_EQ(key->sprite(), atlas->GetSprite("key"));
    // The colour string is read as red, green, blue, alpha, so the last pair, hex 80, becomes
    // alpha 128.
    EXPECT_EQ(key->color(), Color::FromBytes(255, 0, 0, 128));
    EXPECT_TRUE(key->flipX());
    EXPECT_TRUE(key->flipY());
    EXPECT_EQ(key->sortingOrder(), 5);
    EXPECT_EQ(key->sortingLayer(), 2);
    ASSERT_NE(key->material(), nullptr);
    EXPECT_EQ(key->material(), Resources::Load("material", "Test/Grey"));
    EXPECT_TRUE(key->material()->HasEffect("grey"));

    auto* plank = roots[1]->GetComponent<SpriteRenderer>();
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->sprite(), atlas->GetSprite("plank"));
    EXPECT_EQ(plank->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(plank->sortingLayer(), 0);
    EXPECT_EQ(plank->material(), nullptr);
    EXPECT_TRUE(Near(plank->bounds(), {-2, -0.4f, 4, 0.8f}))
        << "200x40 pixels at 50 per unit: " << Show(plank->bounds());

    auto* lost = roots[2]->GetComponent<SpriteRenderer>();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->sprite(), nullptr);
    EXPECT_EQ(lost->sortingOrder(), 1) << "the other fields still load";
    EXPECT_TRUE(world.log().Contains("Atlas/Items.atlas.json: sprite \"nope\" not found", LogLevel::Error));
    EXPECT_TRUE(world.log().Contains(
        "Scenes/Room.prefab.json: /2/components/0/sprite: asset \"sprite:Atlas/Items#nope\" not found",
        LogLevel::Error));
    // One bad reference gives exactly two errors, one from the atlas and one naming the place in
    // the scene (third object, first component). Any other error logged while loading fails the
    // test here.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
}

// Each case places one sprite and compares its world bounds with a rectangle worked out by hand.
// For the off-centre pivot, the 2 unit wide picture spans -0.5 to 1.5 about its pivot, the flip
// turns that into -1.5 to 0.5, and standing at x = 1 moves it to -0.5 to 1.5.
TEST(SpriteRenderer, BoundsFollowScaleRotationPivotAndFlips) {
    World world;
    struct Case {
        const char* name;
        // A fraction of the sprite's size, counted from its lower left corner; flips, scale and
        // rotation all act about this point.
        Vec2 pivot;
        // Divides the pixel size into world units: 200x100 pixels at 100 make 2x1 units, at 50
        // they make 4x2.
        float pixelsPerUnit;
        Vec3 scale;
        float rotation;  // degrees about z
        bool flipX, flipY;
        // World space, with x and y the lowest corner even when a flip or negative scale turns the
        // picture round. The eighth turn's half extent is (1 + 0.5) * 0.7071 = 1.06066.
        Rect expected;
    };
    // The sprite is 200x100 pixels; the object stands at (1, 2).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 100, {1, 1, 1}, 0, false, false, {0, 1.5f, 2, 1}},
        {"pixels per unit", {0.5f, 0.5f}, 50, {1, 1, 1}, 0, false, false, {-1, 1, 4, 2}},
        {"corner pivot, scaled", {0, 0}, 100, {2, 3, 1}, 0, false, false, {1, 2, 4, 3}},
        {"flipX mirrors about the pivot", {0, 0}, 100, {1, 1, 1}, 0, true, false, {-1, 2, 2, 1}},
        {"flipY mirrors about the pivot", {0, 0}, 100, {1, 2, 1}, 0, false, true, {1, 0, 2, 2}},
        {"off-centre pivot flipped", {0.25f, 0}, 100, {1, 1, 1}, 0, true, false, {-0.5f, 2, 2, 1}},
        {"negative scale", {0, 0}, 100, {-1, 1, 1}, 0, false, false, {-1, 2, 2, 1}},
        {"flip undoes a negative scale", {0, 0}, 100, {-1, 1, 1}, 0, true, false, {1, 2, 2, 1}},
        {"quarter turn", {0, 0}, 100, {1, 1, 1}, 90, false, false, {0, 2, 1, 2}},
        {"eighth turn",
         {0.5f, 0.5f},
         100,
         {1, 1, 1},
         45,
         false,
         false,
         {1 - 1.06066f, 2 - 1.06066f, 2.12132f, 2.12132f}},
    };
    // One bitmap serves all the cases, as only its size matters to bounds; its pixels are never
    // looked at.
    auto texture = std::make_shared<const Bitmap>(200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        // Standing away from the origin tells a mirror about the pivot from one about the world's
        // origin: flipX with a corner pivot must give x from -1 to 1, not from -3 to -1.
        object->transform()->set_position({1, 2, 0});
        object->transform()->set_localScale(c.scale);
        object->transform()->set_localEulerAngles({0, 0, c.rotation});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // Pivot and pixels per unit belong to the sprite, not the renderer, so each case needs a
        // sprite of its own.
        renderer->set_sprite(
            std::make_shared<Sprite>(texture, Rect{0, 0, 200, 100}, c.pivot, c.pixelsPerUnit));
        renderer->set_flipX(c.flipX);
        renderer->set_flipY(c.flipY);
        EXPECT_TRUE(Near(renderer->bounds(), c.expected)) << Show(renderer->bounds());
    }

    // The picture's own corners travel with the flip: its left edge ends up on the right.
    GameObject* flipped = GameObject::Create("Flipped");
    auto* renderer = flipped->AddComponent<SpriteRenderer>();
    renderer->set_sprite(std::make_shared<Sprite>(texture, Rect{0, 0, 200, 100}, Vec2{0, 0}, 100));
    renderer->set_flipX(true);
    // Bounds can't show which corner went where, so the corners are read directly. They keep the
    // picture's order (lower left, lower right, upper right first), and the flip sends the lower
    // right one to x = -2.
    const auto corners = renderer->worldCorners();
    EXPECT_TRUE(NearlyEqual(corners[0], {0, 0, 0}));
    EXPECT_TRUE(NearlyEqual(corners[1], {-2, 0, 0}));
    EXPECT_TRUE(NearlyEqual(corners[2], {-2, 1, 0}));

    GameObject* empty = GameObject::Create("Empty");
    empty->transform()->set_position({3, 4, 0});
    EXPECT_EQ(empty->AddComponent<SpriteRenderer>()->bounds(), (Rect{3, 4, 0, 0})) << "no sprite: a point";
}

// instanceMaterial() gives a renderer a material it may change, copying a shared one on first use,
// while material() only reports what is in use. The steps build on each other: first gets its
// copy, the clone then starts from that copy, and at the end first goes back to the shared
// material.
TEST(SpriteRenderer, ChangingAMaterialCopiesTheSharedOneFirst) {
    World world;
    auto shared = std::dynamic_pointer_cast<Material>(Resources::Load("material", "Test/Grey"));
    ASSERT_NE(shared, nullptr);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* first = a->AddComponent<SpriteRenderer>();
    auto* second = b->AddComponent<SpriteRenderer>();
    first->set_material(shared);
    second->set_material(shared);

    // A plain pointer that first keeps alive. It must not be used once first is given another
    // material further down.
    Material* own = first->instanceMaterial().get();
    own->DisableKeyword("TEST_GREY_ON");
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first->instanceMaterial().get(), own) << "copied once";
    EXPECT_EQ(first->material().get(), own);
    EXPECT_FALSE(first->material()->HasEffect("grey"));
    EXPECT_TRUE(shared->HasEffect("grey")) << "the cached material keeps its look";
    // The other renderer must still point at the shared material, untouched by the copy made for
    // first.
    EXPECT_EQ(second->material(), shared);
    EXPECT_EQ(own->shader(), shared->shader());
    EXPECT_EQ(own->color(), shared->color());

    // A copy of the object starts from the same look, but its changes go to a copy of its own.
    GameObject* clone = GameObject::Instantiate(*a);
    auto* cloned = clone->GetComponent<SpriteRenderer>();
    ASSERT_NE(cloned, nullptr);
    // Instantiating shares the material pointer; the copy is put off until the clone asks for a
    // material to change.
    EXPECT_EQ(cloned->material().get(), own);
    cloned->instanceMaterial()->EnableKeyword("TEST_GREY_ON");
    EXPECT_NE(cloned->material().get(), own);
    // The keyword was switched off on this material above, so finding it on here would mean the
    // clone had written through to the original's copy.
    EXPECT_FALSE(own->IsKeywordEnabled("TEST_GREY_ON"));

    // Assigning a material again hands ownership back to whoever shares it.
    first->set_material(shared);
    // set_material must also forget that first once had its own copy. Otherwise this call would
    // return the shared material itself, and changes would reach every renderer using it.
    EXPECT_NE(first->instanceMaterial(), shared);
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(plain->AddComponent<SpriteRenderer>()->instanceMaterial()->shader(), Material().shader())
        << "no material: a default one of its own";
}

}  // namespace
}  // namespace engine::testing
