// The pointer reaches world colliders through the event system, behind the UI.
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Counts the clicks delivered to its own object and never resets, so an unchanged count after a
// tap means the tap went elsewhere.
struct Clicks : Behaviour, PointerClickHandler {
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

TEST(WorldPointer, ClickOnAColliderUnderTheMainCameraUnlessUICoversIt) {
    World world;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->transform()->set_position({0, 0, -10});
    // The size is half the view height. On the 750 x 1334 screen the half width is 6.67 * 750 /
    // 1334 = 3.75, so the drawer at (2, 1) is in view.
    eye->AddComponent<Camera>()->set_orthographicSize(6.67f);
    GameObject* drawer = GameObject::Create("Drawer");
    drawer->transform()->set_position({2, 1, 0});
    drawer->AddComponent<BoxCollider2D>()->set_size({1, 1});
    auto* clicks = drawer->AddComponent<Clicks>();
    world.Step();

    world.TapObject("Drawer");
    EXPECT_EQ(clicks->count, 1);
    // One pixel is 0.01 units, so this tap lands near (-3.65, -6.57), far from the drawer's box of
    // 1.5 to 2.5 by 0.5 to 1.5.
    world.Tap({10, 10});  // empty world
    EXPECT_EQ(clicks->count, 1);

    // A full-screen UI image in front takes the pointer first.
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* cover = GameObject::CreateWith<RectTransform>("Cover", canvas->transform());
    auto* rect = static_cast<RectTransform*>(cover->transform());
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    cover->AddComponent<Image>();
    world.Step();
    world.StepSeconds(0.5);
    world.TapObject("Drawer");
    // The collider is still there; the count stays at 1 because the cover took the tap.
    EXPECT_EQ(clicks->count, 1);
}

}  // namespace
}  // namespace engine::testing
