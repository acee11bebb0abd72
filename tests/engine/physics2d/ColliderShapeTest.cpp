// Collider areas in world space: point tests through every kind of placement, exact overlaps where
// bounding boxes or convex hulls would lie, and the polygon path calls content relies on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using Path = std::vector<Vec2>;
using MakeCollider = std::function<Collider2D*(GameObject&)>;

// Checks which world points a 2D collider covers and which pairs of colliders overlap. Tables of
// cases pair a collider factory with a placement; Place builds the object, the factory adds the
// shape, and the answer is compared with one worked out by hand. Each case's objects are
// destroyed, and a frame stepped, before the next case, because all cases of a test share one
// world. Later tests cover disabled colliders and the editing of polygon paths.
struct Placement {
    Vec3 position{};
    Vec3 euler{};
    Vec3 scale{1, 1, 1};
};

// Returns a recipe, not a collider, so that a table row can describe a shape before its object
// exists. The arguments are captured by value because the recipe runs long after this call has
// returned.
MakeCollider Box(Vec2 offset, Vec2 size) {
    return [=](GameObject& object) {
        auto* box = object.AddComponent<BoxCollider2D>();
        box->set_offset(offset);
        box->set_size(size);
        return box;
    };
}

MakeCollider Polygon(std::vector<Path> paths, Vec2 offset = {}) {
    return [=](GameObject& object) {
        auto* polygon = object.AddComponent<PolygonCollider2D>();
        // The count has to come first: SetPath refuses an index beyond the current number of
        // paths.
        polygon->set_pathCount(static_cast<int>(paths.size()));
        for (size_t i = 0; i < paths.size(); ++i) polygon->SetPath(static_cast<int>(i), paths[i]);
        polygon->set_offset(offset);
        return polygon;
    };
}

// The same outline with the opposite winding, for checking that the direction of the corners does
// not matter.
Path Reversed(Path path) {
    return {path.rbegin(), path.rend()};
}
// Corners run counter-clockwise from `min`, provided that `min` is the lower left one.
Path Square(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// A U standing on the x axis, 3 by 3, with a notch x in (1, 2), y in (1, 3) open at the top.
const Path kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// An L: a 2 by 1 foot and a 1 by 2 stem; the square x in (1, 2), y in (1, 2) is outside.
const Path kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The values are local: relative to `parent` when there is one, otherwise the same as world
// values.
GameObject* Place(const std::string& name, const Placement& placement, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->set_localPosition(placement.position);
    object->transform()->set_localEulerAngles(placement.euler);
    object->transform()->set_localScale(placement.scale);
    return object;
}

// `point` is in world space, whatever the placement. An empty `parent` makes the shape a root
// object, while a given one adds its own move, turn and scale on top of `placement`.
struct PointCase {
    const char* label;
    MakeCollider collider;
    Placement placement;
    std::optional<Placement> parent;
    Vec2 point;
    bool inside;
};

TEST(ColliderShape, PointTestsFollowTheObjectsPlacement) {
    // The box spans x in [0, 2], y in [0.5, 1.5] locally: off-centre on both axes, so every mirror
    // and turn moves it somewhere distinct.
    const MakeCollider box = Box({1, 1}, {2, 1});
    // Turned by 90, (x, y) goes to (-y, x), so the box covers x in [-1.5, -0.5], y in [0, 2]: (-1,
    // 1) is inside and (1, 1) is not. Stretched by (2, 3), it covers x in [0, 4], y in [1.5, 4.5].
    // The 2 by 2 box turned by 45 reaches 1.41 along the axes, so (1.3, 0) is inside, but (0.9,
    // 0.9) is outside, as 0.9 + 0.9 exceeds 1.41. A path inside another cuts a hole whichever way
    // it is wound.
    const std::vector<PointCase> cases{
        {"box, as placed", box, {}, {}, {1, 1}, true},
        {"box, below its offset", box, {}, {}, {1, 0}, false},
        {"box, on the mirrored side", box, {}, {}, {-1, 1}, false},
        {"box, moved", box, {{10, 5, 0}}, {}, {11, 6}, true},
        {"box, turned 90", box, {{}, {0, 0, 90}}, {}, {-1, 1}, true},
        {"box, turned 90, old place", box, {{}, {0, 0, 90}}, {}, {1, 1}, false},
        {"box, negative x scale", box, {{}, {}, {-1, 1, 1}}, {}, {-1, 1}, true},
        {"box, negative x scale, old place", box, {{}, {}, {-1, 1, 1}}, {}, {1, 1}, false},
        {"box, half turn about y", box, {{}, {0, 180, 0}}, {}, {-1, 1}, true},
        {"box, half turn about y, old place", box, {{}, {0, 180, 0}}, {}, {1, 1}, false},
        // z turn first, then the mirror: local (x, y) lands on (y, x).
        {"box, turned and mirrored", box, {{}, {0, 180, 90}}, {}, {1, 1.8f}, true},
        {"box, turned and mirrored, turned-only place", box, {{}, {0, 180, 90}}, {}, {-1, 1.8f}, false},
        {"box, stretched", box, {{}, {}, {2, 3, 1}}, {}, {3.5f, 4}, true},
        {"box, stretched, below", box, {{}, {}, {2, 3, 1}}, {}, {1, 1}, false},
        {"box, negative size", Box({1, 1}, {-2, 1}), {}, {}, {1, 1}, true},
        {"box, turned 45, tip", Box({}, {2, 2}), {{}, {0, 0, 45}}, {}, {1.3f, 0}, true},
        {"box, turned 45, cut corner", Box({}, {2, 2}), {{}, {0, 0, 45}}, {}, {0.9f, 0.9f}, false},
        {"box, zero scale covers nothing", box, {{}, {}, {0, 1, 1}}, {}, {0, 1}, false},
        // Parent at (5, 0) turned 90 and scaled 2; the child sits at local (1, 0): world x in [4, 6], y in
        // [2, 4].
        {"box, under a turned parent",
         Box({0.5f, 0}, {1, 1}),
         {{1, 0, 0}},
         Placement{{5, 0, 0}, {0, 0, 90}, {2, 2, 1}},
         {4.2f, 3.8f},
         true},
        {"box, under a turned parent, outside",
         Box({0.5f, 0}, {1, 1}),
         {{1, 0, 0}},
         Placement{{5, 0, 0}, {0, 0, 90}, {2, 2, 1}},
         {5, 1.5f},
         false},
        {"U, notch", Polygon({kU}), {}, {}, {1.5f, 2}, false},
        {"U, notch near its mouth", Polygon({kU}), {}, {}, {1.5f, 2.9f}, false},
        {"U, base", Polygon({kU}), {}, {}, {1.5f, 0.5f}, true},
        {"U, left arm", Polygon({kU}), {}, {}, {0.5f, 2.5f}, true},
        {"U, right arm", Polygon({kU}), {}, {}, {2.5f, 2.5f}, true},
        {"U wound the other way, notch", Polygon({Reversed(kU)}), {}, {}, {1.5f, 2}, false},
        {"U wound the other way, arm", Polygon({Reversed(kU)}), {}, {}, {2.5f, 2.5f}, true},
        {"U, with offset, notch", Polygon({kU}, {10, 0}), {}, {}, {11.5f, 2}, false},
        {"U, with offset, arm", Polygon({kU}, {10, 0}), {}, {}, {10.5f, 2.5f}, true},
        {"U, mirrored, notch", Polygon({kU}), {{}, {0, 180, 0}}, {}, {-1.5f, 2}, false},
        {"U, mirrored, arm", Polygon({kU}), {{}, {0, 180, 0}}, {}, {-0.5f, 2.5f}, true},
        {"L, missing corner", Polygon({kL}), {}, {}, {1.5f, 1.5f}, false},
        {"L, stem", Polygon({kL}), {}, {}, {0.5f, 1.5f}, true},
        {"L, foot", Polygon({kL}), {}, {}, {1.5f, 0.5f}, true},
        {"ring, hole", Polygon({Square({0, 0}, {4, 4}), Square({1, 1}, {3, 3})}), {}, {}, {2, 2}, false},
        {"ring, band", Polygon({Square({0, 0}, {4, 4}), Square({1, 1}, {3, 3})}), {}, {}, {3.5f, 2}, true},
        {"ring with the hole wound alike",
         Polygon({Square({0, 0}, {4, 4}), Reversed(Square({1, 1}, {3, 3}))}),
         {},
         {},
         {2, 2},
         false},
        {"islands, first",
         Polygon({Square({0, 0}, {1, 1}), Square({5, 0}, {6, 1})}),
         {},
         {},
         {0.5f, 0.5f},
         true},
        {"islands, second",
         Polygon({Square({0, 0}, {1, 1}), Square({5, 0}, {6, 1})}),
         {},
         {},
         {5.5f, 0.5f},
         true},
        {"islands, between",
         Polygon({Square({0, 0}, {1, 1}), Square({5, 0}, {6, 1})}),
         {},
         {},
         {3, 0.5f},
         false},
        {"a two-point path encloses nothing",
         Polygon({Square({0, 0}, {1, 1}), Path{{0, 0}, {5, 5}}}),
         {},
         {},
         {0.5f, 0.5f},
         true},
    };
    // Shared by all cases, so a shape left over from one would show up in the world query of a
    // later one.
    World world;
    for (const PointCase& test : cases) {
        SCOPED_TRACE(test.label);
        // The parent has to exist before the shape, since Place attaches the object as it creates
        // it.
        GameObject* parent = test.parent ? Place("Parent", *test.parent) : nullptr;
        GameObject* object = Place("Shape", test.placement, parent ? parent->transform() : nullptr);
        Collider2D* collider = test.collider(*object);
        EXPECT_EQ(collider->OverlapPoint(test.point), test.inside);
        // The world's query must agree with the collider's own answer.
        EXPECT_EQ(Physics2D::OverlapPoint(test.point), test.inside ? collider : nullptr);
        // Destroys the topmost object, and the shape has to go with its parent. The step lets this
        // take effect before the next case is placed.
        Object::Destroy(parent ? parent : object);
        world.Step();
    }
}

// Each collider has its own root object and placement; `overlap` must hold whichever of the two is
// asked.
struct OverlapCase {
    const char* label;
    MakeCollider a;
    Placement placeA;
    MakeCollider b;
    Placement placeB;
    bool overlap;
};

TEST(ColliderShape, OverlapsAreExactWhereBoundsAndHullsWouldLie) {
    const MakeCollider unit = Box({}, {1, 1});
    const MakeCollider small = Box({}, {0.5f, 0.5f});
    const MakeCollider ring = Polygon({Square({0, 0}, {4, 4}), Square({1, 1}, {3, 3})});
    // The L turned half a turn and moved by (3.2, 3.2) nests in the first one's missing corner.
    const Placement nestedL{{3.2f, 3.2f, 0}, {0, 0, 180}};
    // The turned L maps (x, y) to (2.8 - x, 2.8 - y), so its foot covers x in [0.8, 2.8], y in
    // [1.8, 2.8] and cuts a 0.2 by 0.2 corner off the first one's stem. At 3.2 the same foot
    // starts at x = 1.2, y = 2.2 and clears the stem, although the bounding boxes still overlap.
    const Placement overlappingL{{2.8f, 2.8f, 0}, {0, 0, 180}};
    // Touching counts: unit boxes one apart share the edge x = 0.5 and overlap. The diamond's tips
    // lie 0.71 from its centre, so the box at (1.1, 1.1), whose nearest corner is (0.6, 0.6),
    // stays clear as 1.2 exceeds 0.71. Where one shape lies wholly inside the other no outlines
    // cross, so a test of edges alone would miss the overlap. Lying in a notch or a hole is no
    // overlap.
    const std::vector<OverlapCase> cases{
        {"boxes apart", unit, {}, unit, {{2, 0, 0}}, false},
        {"boxes overlapping", unit, {}, unit, {{0.8f, 0.3f, 0}}, true},
        {"boxes sharing an edge", unit, {}, unit, {{1, 0, 0}}, true},
        {"diamond and box, bounds overlap only", unit, {{}, {0, 0, 45}}, unit, {{1.1f, 1.1f, 0}}, false},
        {"diamond and box, edge across the tip", unit, {{}, {0, 0, 45}}, unit, {{0.9f, 0, 0}}, true},
        {"box in the U's notch", Polygon({kU}), {}, small, {{1.5f, 2, 0}}, false},
        {"box across the U's arm", Polygon({kU}), {}, small, {{1, 2, 0}}, true},
        {"box wholly inside an arm", Polygon({kU}), {}, Box({}, {0.2f, 0.2f}), {{0.5f, 2, 0}}, true},
        {"U wholly inside a big box", Polygon({kU}), {}, Box({}, {10, 10}), {{1.5f, 1.5f, 0}}, true},
        {"box in the mirrored U's notch", Polygon({kU}), {{}, {0, 180, 0}}, small, {{-1.5f, 2, 0}}, false},
        {"box in the mirrored U's arm", Polygon({kU}), {{}, {0, 180, 0}}, small, {{-0.5f, 2.5f, 0}}, true},
        {"box in a ring's hole", ring, {}, small, {{2, 2, 0}}, false},
        {"box in a ring's band", ring, {}, Box({}, {0.2f, 0.2f}), {{0.5f, 2, 0}}, true},
        {"L nested in an L's corner", Polygon({kL}), {}, Polygon({kL}), nestedL, false},
        {"L reaching into an L's corner", Polygon({kL}), {}, Polygon({kL}), overlappingL, true},
        {"zero-scale box", unit, {{}, {}, {0, 0, 1}}, unit, {}, false},
    };
    World world;
    for (const OverlapCase& test : cases) {
        SCOPED_TRACE(test.label);
        Collider2D* a = test.a(*Place("A", test.placeA));
        Collider2D* b = test.b(*Place("B", test.placeB));
        EXPECT_EQ(a->Overlaps(*b), test.overlap);
        // Asked the other way round as well, because in the containment cases the inner and outer
        // shapes then swap roles.
        EXPECT_EQ(b->Overlaps(*a), test.overlap);
        Object::Destroy(a->gameObject());
        Object::Destroy(b->gameObject());
        world.Step();
    }
}

TEST(ColliderShape, DisabledOrInactiveCollidersCoverNothing) {
    World world;
    GameObject* object = GameObject::Create("Box");
    auto* box = object->AddComponent<BoxCollider2D>();
    box->set_enabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    // A disabled collider reports empty bounds, not a box of zero size at some position.
    EXPECT_TRUE(box->bounds().empty);
    EXPECT_TRUE(box->worldShape().Contains({0, 0}));  // the geometry itself is still there
    // Enabled again first, so that the inactive object alone is the reason for the answers below.
    box->set_enabled(true);
    object->SetActive(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST(ColliderShape, PolygonPathsGrowShrinkAndRejectBadIndices) {
    World world;
    auto* target = GameObject::Create("Target")->AddComponent<PolygonCollider2D>();
    auto* area = GameObject::Create("Area")->AddComponent<PolygonCollider2D>();
    area->set_pathCount(2);
    area->SetPath(0, kU);
    area->SetPath(1, Square({5, 0}, {6, 1}));

    // The way a level script reshapes a tap area: the path count first, then the first path.
    target->set_pathCount(area->pathCount());
    // Replaces the first path and leaves the others alone, which is why the count set above stays
    // at 2 and the second path remains empty.
    target->set_points(area->points());
    EXPECT_EQ(target->pathCount(), 2);
    EXPECT_EQ(target->GetPath(0), kU);
    EXPECT_TRUE(target->GetPath(1).empty());  // the added path starts empty
    // In the U's notch, while the next point lies in its left arm. The empty second path neither
    // adds to the area nor cuts into it.
    EXPECT_FALSE(target->OverlapPoint({1.5f, 2}));
    EXPECT_TRUE(target->OverlapPoint({0.5f, 2.5f}));

    target->set_pathCount(1);
    EXPECT_EQ(target->pathCount(), 1);
    // An empty result again, but for another reason: index 1 no longer exists, so this read also
    // logs an error, whereas above it was a valid path without points.
    EXPECT_TRUE(target->GetPath(1).empty());
    EXPECT_TRUE(world.log().Contains("path 1 is out of range", LogLevel::Error));
    // A refused write changes nothing: the first path is still the U afterwards, not the L passed
    // here.
    target->SetPath(-1, kL);
    EXPECT_TRUE(world.log().Contains("path -1 is out of range", LogLevel::Error));
    EXPECT_EQ(target->points(), kU);
    // A negative count is taken as 0. With no path left the collider covers nothing, not even the
    // point in the arm that was inside before.
    target->set_pathCount(-3);
    EXPECT_EQ(target->pathCount(), 0);
    EXPECT_FALSE(target->OverlapPoint({0.5f, 2.5f}));
}

}  // namespace
}  // namespace engine::testing
