// Finding objects by name, path and tag; Instantiate; hierarchy order.
#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Builds small hierarchies in a World and checks which object a search returns, what a copy takes
// over from its original, and how order and activity follow from moving objects about. No case
// steps a frame, because creating, activating, copying and reparenting show their effect as soon
// as the call returns. Searches through GameObject pass over objects that are inactive, by their
// own flag or through a parent, while Transform::Find starts at a given transform and ignores
// activity.
TEST(Lookup, FindSkipsInactiveObjectsAndFollowsHierarchyOrder) {
    World world;
    GameObject* canvas = GameObject::Create("UICanvas");
    // Both children are called Panel and the inactive one comes first, so getting the second back
    // shows that the first was passed over and not merely placed later.
    GameObject* hidden = GameObject::Create("Panel", canvas->transform());
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("Panel", canvas->transform());
    // Only the second Panel has a Button, so a path search, Transform::Find included, has to go on
    // past the first Panel instead of giving up there.
    GameObject* deep = GameObject::Create("Button", shown->transform());

    EXPECT_EQ(GameObject::Find("Panel"), shown);
    EXPECT_EQ(GameObject::Find("UICanvas/Panel/Button"), deep);
    EXPECT_EQ(GameObject::Find("/UICanvas/Panel"), shown);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);
    // An empty name finds nothing rather than the first object.
    EXPECT_EQ(GameObject::Find(""), nullptr);

    // Button's own flag stays set; it drops out of the search because its ancestor is inactive.
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    // Transform::Find looks through inactive children.
    EXPECT_EQ(canvas->transform()->Find("Panel/Button"), deep->transform());
}

TEST(Lookup, TagsFindOnlyActiveObjects) {
    World world;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C", b->transform());
    // C is tagged too, so switching B off has to hide two objects: B by its own flag and C through
    // its parent.
    for (GameObject* o : {a, b, c}) o->set_tag("Pickup");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Pickup"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pickup"), std::vector<GameObject*>{a});
    b->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pickup"), (std::vector<GameObject*>{a, b, c}));
    EXPECT_EQ(GameObject::FindWithTag("NoSuchTag"), nullptr);
}

// Plain fields that a copy should carry over. The awakes count tells copied state from hooks that
// really ran: the original wakes once, the copy takes over that 1, and its own Awake makes it 2.
struct Counter : Behaviour {
    int value = 0;
    int awakes = 0;
    Ref<GameObject> target;
    void Awake() override { ++awakes; }
};

TEST(Instantiate, CopiesComponentsAndChildrenWithCloneSuffix) {
    World world;
    GameObject* original = GameObject::Create("Key");
    original->transform()->set_localPosition({1, 2, 0});
    original->set_tag("Item");
    auto* counter = original->AddComponent<Counter>();
    counter->value = 7;
    // The inactive child checks that a copy keeps each object's own active flag. Its name also
    // stays "Shine", since only the root of the copy gets the suffix.
    GameObject::Create("Shine", original->transform())->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->name(), "Key(Clone)");
    EXPECT_EQ(copy->tag(), "Item");
    EXPECT_EQ(copy->transform()->localPosition(), (Vec3{1, 2, 0}));
    auto* copied = copy->GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, counter);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->awakes, 2);  // its own Awake, on top of the copied count
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "Shine");
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());

    // Changing the copy must not reach the original, which shows that the two components share no
    // state.
    copied->value = 9;
    EXPECT_EQ(counter->value, 7);
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
}

TEST(Instantiate, PlacesTheCopyUnderAParentAtAWorldPosition) {
    World world;
    GameObject* parent = GameObject::Create("Level");
    parent->transform()->set_localPosition({10, 0, 0});
    GameObject* original = GameObject::Create("Coin");
    // The position given is a world position, not an offset from the parent: with the parent at x
    // = 10, neither turned nor scaled, world 12 becomes local 2.
    GameObject* copy =
        GameObject::Instantiate(*original, Vec3{12, 3, 0}, Quat::Identity(), parent->transform());
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(NearlyEqual(copy->transform()->position(), {12, 3, 0}));
    EXPECT_TRUE(NearlyEqual(copy->transform()->localPosition(), {2, 3, 0}));
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    World world;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* c = GameObject::Create("C", root->transform());
    // The order goes from A, B, C to C, A, B, and after A moves last to C, B, A, so index 2 is A.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2), a->transform());

    // A cycle is refused and logged.
    root->transform()->SetParent(b->transform());
    // B is a child of Root, so the link would close a loop. The refused call leaves Root without a
    // parent and B where it was.
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(world.log().Contains("cycle", LogLevel::Error));

    // Reparenting under an inactive parent deactivates.
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    b->transform()->SetParent(shelf->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    // B has left for the shelf, so A and C remain.
    EXPECT_EQ(root->transform()->childCount(), 2);
}

}  // namespace
}  // namespace engine::testing
