// Point queries as the event system uses them to find the world object under the pointer: which
// colliders count and in which order the overlapping ones come.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

GameObject* Box(const std::string& name, float z, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->set_localPosition({0, 0, z});
    object->AddComponent<BoxCollider2D>()->set_size({2, 2});
    return object;
}

std::vector<std::string> NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (Collider2D* collider : Physics2D::OverlapPointAll(point))
        names.push_back(collider->gameObject()->name());
    return names;
}

TEST(PointQuery, NearestThenLaterInHierarchyComesFirst) {
    World world;
    GameObject* back = Box("Back", 0);
    Box("Child", 0, back->transform());
    Box("Front", 0);
    Box("Near", -1);  // the camera looks along +z: smaller z is nearer
    Box("Far", 1);
    Box("Disabled", -5)->GetComponent<BoxCollider2D>()->set_enabled(false);
    Box("Inactive", -5)->SetActive(false);
    Box("Elsewhere", 0)->transform()->set_position({10, 0, 0});

    EXPECT_THAT(NamesAt({0.5f, 0.5f}), ElementsAre("Near", "Front", "Child", "Back", "Far"));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->gameObject()->name(), "Near");

    // Draw order is read live: moving Back to the end of the roots puts it and its child on top.
    back->SetSiblingIndex(-1);
    EXPECT_THAT(NamesAt({0.5f, 0.5f}), ElementsAre("Near", "Child", "Back", "Front", "Far"));

    EXPECT_THAT(NamesAt({5, 5}), IsEmpty());
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

}  // namespace
}  // namespace engine::testing
