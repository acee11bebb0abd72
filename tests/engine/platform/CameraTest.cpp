// The orthographic camera: which camera is the main one, and screen <-> world conversion for a
// centred, an offset and a turned camera on screens of different shapes.
#include <gtest/gtest.h>

#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Needs a live World to create the object in. The size is half the height of the view in world
// units, and with the default tag the camera can only become the main one when no active tagged
// camera exists.
Camera* MakeCamera(const char* name, Vec3 position, float size, const char* tag = "Untagged") {
    GameObject* object = GameObject::Create(name);
    object->set_tag(tag);
    object->transform()->set_position(position);
    Camera* camera = object->AddComponent<Camera>();
    camera->set_orthographicSize(size);
    return camera;
}

::testing::AssertionResult Near(Vec3 a, Vec3 b, float epsilon = 1e-3f) {
    if (NearlyEqual(a, b, epsilon)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

TEST(Screen, DefaultsToTheReferenceSizeWithAFullSafeArea) {
    World world;
    EXPECT_EQ(Screen::width(), 750);
    EXPECT_EQ(Screen::height(), 1334);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 750, 1334}));

    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));  // follows the size until overridden
    // Once set by hand, the safe area no longer follows the size: the change of height to 2000
    // leaves it at 1740 until the reset, after which it covers the full screen again.
    Screen::SetSafeArea({0, 90, 1080, 1740});
    Screen::SetSize(1080, 2000);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 90, 1080, 1740}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2000}));
}

TEST(Camera, MainIsTheFirstActiveTaggedCameraElseTheFirstActiveOne) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("Plain", {}, 5);
    EXPECT_EQ(Camera::main(), plain);

    // Both tagged cameras are created ahead of "Main" but are out of use, one through its object
    // and one through the component, so neither may displace the plain camera.
    Camera* hiddenMain = MakeCamera("HiddenMain", {}, 5, "MainCamera");
    hiddenMain->gameObject()->SetActive(false);
    Camera* disabledMain = MakeCamera("DisabledMain", {}, 5, "MainCamera");
    disabledMain->set_enabled(false);
    EXPECT_EQ(Camera::main(), plain);

    Camera* main = MakeCamera("Main", {}, 5, "MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // This camera was created before "Main" and so comes earlier in the hierarchy. The answer must
    // change at once, without a step in between.
    hiddenMain->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), hiddenMain);  // hierarchy order among tagged cameras
    Object::Destroy(hiddenMain->gameObject());
    Object::Destroy(main->gameObject());
    // "DisabledMain" still exists and is still tagged, yet being disabled it loses to the untagged
    // camera.
    EXPECT_EQ(Camera::main(), plain);
}

TEST(Camera, ScreenCornersAndCentreMapToTheViewEdges) {
    World world;  // 750 x 1334: aspect 0.5622
    Camera* camera = MakeCamera("Cam", {0, 0, -10}, 6.67f);
    // Half the height times the aspect ratio: 6.67 * 750 / 1334 = 3.75 units.
    float halfWidth = 6.67f * 750.0f / 1334.0f;
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({375, 667, 10}), (Vec3{0, 0, 0})));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({0, 0, 10}), (Vec3{-halfWidth, -6.67f, 0})));
    // The third value is the distance in front of the camera, so 4 from a camera at z = -10 gives
    // z = -6. The other two do not depend on it, as the view has no perspective.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({750, 1334, 4}), (Vec3{halfWidth, 6.67f, -6})));
    // Viewport coordinates run from 0 to 1, so (1, 0.5) is the middle of the right edge.
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({1, 0.5f, 10}), (Vec3{halfWidth, 0, 0})));
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* what;
        Vec3 position;
        Vec3 euler;
        float size;
        int screenWidth, screenHeight;
    };
    const Case cases[] = {
        {"centred", {0, 0, -10}, {}, 5, 750, 1334},
        {"offset", {12.5f, -3, -10}, {}, 5, 750, 1334},
        {"offset, wide screen", {-4, 7.25f, -2}, {}, 3.2f, 1920, 1080},
        {"turned", {1, 2, -10}, {0, 0, 30}, 5, 750, 1334},
    };
    // The points cover corners, centre and odd positions at several depths. Depth 0 lies in the
    // camera's own plane, which an orthographic view can still convert both ways.
    const Vec3 screenPoints[] = {{0, 0, 10}, {375, 667, 10}, {750, 1334, 1}, {123.5f, 1001, 0}, {10, 20, 5}};
    for (const Case& c : cases) {
        // A new world for each row keeps the cameras of earlier rows out of it.
        World world;
        Screen::SetSize(c.screenWidth, c.screenHeight);
        Camera* camera = MakeCamera("Cam", c.position, c.size);
        camera->transform()->set_eulerAngles(c.euler);
        for (Vec3 screen : screenPoints) {
            Vec3 worldPoint = camera->ScreenToWorldPoint(screen);
            // The tolerance is in pixels and looser than the default. At size 5 on a 1334 high
            // screen a pixel is about 0.0075 units, so a rounding error in world space grows some
            // 133 times on the way back.
            EXPECT_TRUE(Near(camera->WorldToScreenPoint(worldPoint), screen, 1e-2f)) << c.what;
        }
        // The centre of the screen is the camera's position, z units in front of it.
        Vec3 centre = camera->ScreenToWorldPoint({c.screenWidth / 2.0f, c.screenHeight / 2.0f, 10});
        EXPECT_TRUE(
            Near(centre, camera->transform()->position() + camera->transform()->rotation() * Vec3{0, 0, 10}))
            << c.what;
        // And a world point projects to where the view puts it.
        Vec3 projected = camera->WorldToScreenPoint(c.position + Vec3{0, 0, 10});
        // This holds for the turned row too, because a turn about z leaves the forward axis where
        // it was. A row turned about x or y would need a different expected point.
        EXPECT_TRUE(Near(projected, (Vec3{c.screenWidth / 2.0f, c.screenHeight / 2.0f, 10}))) << c.what;
    }
}

TEST(Camera, AnOffsetCameraShiftsTheWorldUnderTheScreen) {
    World world;
    Camera* camera = MakeCamera("Cam", {3, -2, -10}, 5);
    // The view is twice the size high, so 10 units are spread over 1334 pixels; the same factor
    // serves both axes.
    float unitsPerPixel = 10.0f / 1334.0f;
    // Screen y grows upwards, so 50 pixels less is lower in the world. The point is about 0.75
    // right of and 0.375 below the camera, near (3.75, -2.375).
    Vec3 worldPoint = camera->ScreenToWorldPoint({375 + 100, 667 - 50, 10});
    EXPECT_TRUE(Near(worldPoint, (Vec3{3 + 100 * unitsPerPixel, -2 - 50 * unitsPerPixel, 0})));
    // Scaling the camera object does not zoom the view.
    camera->transform()->set_localScale({2, 2, 2});
    // The same pixel must still give the point found before the scaling.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({375 + 100, 667 - 50, 10}), worldPoint));
}

}  // namespace
}  // namespace engine::testing
