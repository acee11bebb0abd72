// Special UI graphics: the circle's fan and progress ring, its touches inside the circle only and
// its empty mesh at zero size; the polygon image's touches; the touch-only rectangle; mirroring;
// and the components that hide or show an object when it starts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/VisibilityAtStart.h"
#include "game/presentation/ZVUIFlippable.h"
#include "game/presentation/ZZV_CircleImage.h"
#include "game/presentation/ZZV_ImgOnlyRay.h"
#include "game/presentation/ZZV_UIPolygon.h"
#include "tests/support/World.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Half of a 750 x 1334 screen, in pixels. The touch tests add their offsets to this point, where
// Make puts its graphics.
constexpr Vec2 kCentre{375, 667};

struct UiGraphics : ::testing::Test {
    UiGraphics() {
        // Runs after the members below are built, so the World already exists when the canvas
        // object is created in it.
        game::RegisterPresentationTypes();
        canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A graphic of class T, `size` large, centred on the screen (pixels are canvas units here).
    template <typename T>
    T* Make(Vec2 size, const char* name = "Graphic") {
        // Created with a RectTransform from the outset, which is what makes the cast on the next
        // line valid. Parenting to the canvas is what places the graphic on the screen.
        GameObject* o = GameObject::CreateWith<engine::RectTransform>(name, canvas->transform());
        static_cast<engine::RectTransform*>(o->transform())->set_sizeDelta(size);
        T* graphic = o->AddComponent<T>();
        world.Step();  // the canvas takes the screen's size
        return graphic;
    }

    // The tolerance of 0.001 is smaller than one colour step of 1/255, about 0.0039. Rounding
    // passes, but a channel that is off by one step does not.
    static bool Same(Color a, Color b) {
        return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
               std::fabs(a.a - b.a) < 1e-3f;
    }

    engine::testing::World world;
    GameObject* canvas = nullptr;
};

TEST_F(UiGraphics, TheCircleIsAFanWhoseRingSplitsAtThePercentage) {
    auto* circle = Make<ZZV_CircleImage>({200, 200});
    circle->color = {0.2f, 0.8f, 0.4f, 1};
    circle->showPercent = 0.25f;
    const engine::VertexHelper& mesh = circle->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 102);  // the centre and 101 outline points
    // 100 segments make 100 triangles of three indices. They need 101 outline points because the
    // last one closes the turn at the place of the first.
    EXPECT_EQ(mesh.currentIndexCount(), 300);
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        // Vertex 0 is the centre, so outline point i is vertex i + 1. A quarter of 100 segments is
        // 25, and the point on the border, number 25, still has the ring's colour.
        EXPECT_TRUE(Same(mesh.vertices()[i + 1].color, i <= 25 ? circle->color : circle->GRAY_COLOR));
    }
    // The centre is a quarter of the way from grey (60) to white: 60 + 49 = 109.
    EXPECT_TRUE(Same(mesh.vertices()[0].color, Color{109.0f / 255, 109.0f / 255, 109.0f / 255, 1}));
    EXPECT_NEAR(mesh.vertices()[1].position.x, 100, 1e-3);   // angle 0: the rightmost point
    EXPECT_NEAR(mesh.vertices()[26].position.y, 100, 1e-2);  // a quarter turn: the top

    // Empty and full rings, and a percentage set out of range.
    circle->SetPercent(0);
    EXPECT_TRUE(Same(circle->mesh().vertices()[0].color, circle->GRAY_COLOR));
    // Vertex 2 is outline point 1, the first one beyond a fill of 0. Point 0 lies on the border
    // itself, which counted as filled above.
    EXPECT_TRUE(Same(circle->mesh().vertices()[2].color, circle->GRAY_COLOR));
    circle->SetPercent(3);
    EXPECT_FLOAT_EQ(circle->showPercent, 1);
    // SetPercent limited the 3 to 1, so the centre has gone the whole way from grey: 60 + 195 =
    // 255, which is white.
    EXPECT_TRUE(Same(circle->mesh().vertices()[0].color, Color{1, 1, 1, 1}));
    EXPECT_TRUE(Same(circle->mesh().vertices()[101].color, circle->color));
}

TEST_F(UiGraphics, AWideCircleKeepsHalfTheWidthAsItsRadius) {
    auto* circle = Make<ZZV_CircleImage>({300, 100});
    // Four segments give five outline points, and with the centre that makes the six vertices
    // expected.
    circle->segements = 4;
    ASSERT_EQ(circle->mesh().currentVertCount(), 6);
    // The radius is 300 / 2 = 150 and the height of 100 plays no part, so the circle reaches
    // beyond its rectangle at the top and bottom.
    for (const auto& p : circle->vertexList()) EXPECT_NEAR(std::hypot(p.x, p.y), 150, 1e-3);
}

TEST_F(UiGraphics, TheCircleTakesTouchesInsideItOnly) {
    auto* circle = Make<ZZV_CircleImage>({200, 200});
    struct Case {
        const char* name;
        Vec2 offset;
        bool hit;
    };
    // The radius is 100. The offset (-60, 60) lies about 85 from the centre and hits. The offset
    // (90, 90) lies about 127 away and misses, although it is within the square.
    const Case cases[] = {
        {"centre", {0, 0}, true},
        {"near the right edge", {95, 0}, true},
        {"inside, off an axis", {-60, 60}, true},
        {"a corner of the rectangle", {90, 90}, false},
        {"just outside the rim", {0, -102}, false},
        {"outside the rectangle", {150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(circle->Raycast(kCentre + c.offset, nullptr), c.hit);
    }
}

TEST_F(UiGraphics, ACircleOfNoSizeOrNoSegmentsDrawsNothingAndTakesNoTouch) {
    // Each of the two sides is tried at zero alone. A size of 200 by 0 would still have a radius
    // of 100 by its width, yet it must draw nothing.
    for (Vec2 size : {Vec2{0, 200}, Vec2{200, 0}, Vec2{0, 0}}) {
        auto* circle = Make<ZZV_CircleImage>(size);
        EXPECT_EQ(circle->mesh().currentVertCount(), 0);
        EXPECT_FALSE(circle->Raycast(kCentre, nullptr));
        engine::Object::Destroy(circle->gameObject());
    }
    auto* circle = Make<ZZV_CircleImage>({200, 200});
    // The size is a good one here, so the segment count alone has to empty the mesh and refuse the
    // touch.
    circle->segements = 0;
    EXPECT_EQ(circle->mesh().currentVertCount(), 0);
    EXPECT_FALSE(circle->Raycast(kCentre, nullptr));
}

TEST_F(UiGraphics, ThePolygonImageTakesTouchesInsideItsColliderOnly) {
    auto* polygon = Make<ZZV_UIPolygon>({200, 200});
    EXPECT_FALSE(polygon->Raycast(kCentre, nullptr)) << "no collider, no touches";

    // A triangle: the lower-left half of the square.
    auto* collider = polygon->gameObject()->AddComponent<engine::PolygonCollider2D>();
    // The long side runs along x + y = 0. The touch at (-50, -50) sums to -100 and is inside, the
    // one at (60, 60) sums to 120 and is outside.
    collider->set_points({{-100, -100}, {100, -100}, {-100, 100}});
    EXPECT_TRUE(polygon->Raycast(kCentre + Vec2{-50, -50}, nullptr));
    EXPECT_FALSE(polygon->Raycast(kCentre + Vec2{60, 60}, nullptr));  // in the rectangle, not the triangle
}

TEST_F(UiGraphics, TheTouchOnlyRectangleDrawsNothing) {
    auto* area = Make<ZZV_ImgOnlyRay>({200, 200});
    EXPECT_EQ(area->mesh().currentVertCount(), 0);
    // A point near the corner, which a circle of this size would refuse, shows that the full
    // rectangle takes touches although its mesh is empty.
    EXPECT_TRUE(area->Raycast(kCentre + Vec2{90, -90}, nullptr));
}

TEST_F(UiGraphics, MirroringBothWaysIsAHalfTurnAboutTheCentre) {
    auto* image = Make<engine::Image>({200, 100});
    auto* rect = static_cast<engine::RectTransform*>(image->transform());
    rect->set_pivot({0, 0});  // the centre is (100, 50), not the origin
    // A copy, taken before the flip component is added, so the later mesh cannot change it.
    const std::vector<engine::UIVertex> plain = image->mesh().vertices();
    auto* flip = image->gameObject()->AddComponent<ZVUIFlippable>();
    flip->set_horizontal(true);
    flip->set_vertical(true);
    std::vector<engine::UIVertex> stream;
    image->mesh().GetUIVertexStream(stream);
    std::vector<engine::UIVertex> before;
    engine::VertexHelper reference;
    for (const auto& v : plain) reference.AddVert(v);
    // Rebuilds the unflipped quad as two triangles in the order the image uses, so that entry i of
    // both streams is the same corner.
    reference.AddTriangle(0, 1, 2);
    reference.AddTriangle(2, 3, 0);
    reference.GetUIVertexStream(before);
    ASSERT_EQ(stream.size(), before.size());
    for (size_t i = 0; i < stream.size(); ++i) {
        // Mirroring about the centre at 100 turns x into 2 * 100 - x, so the corner at 0 lands on
        // 200. The height works the same way with 100 - y.
        EXPECT_NEAR(stream[i].position.x, 200 - before[i].position.x, 1e-4);
        EXPECT_NEAR(stream[i].position.y, 100 - before[i].position.y, 1e-4);
        // The texture coordinates stay with their corners. Since only the positions swap sides,
        // the picture itself appears mirrored.
        EXPECT_EQ(stream[i].uv0.x, before[i].uv0.x);
    }
    flip->set_vertical(false);
    image->mesh().GetUIVertexStream(stream);
    EXPECT_NEAR(stream[0].position.y, before[0].position.y, 1e-4);
}

TEST_F(UiGraphics, VisibilityIsSetOnceAtStart) {
    auto* hidden = Make<engine::Image>({100, 100}, "Hidden");
    GameObject* child = GameObject::CreateWith<engine::RectTransform>("Child", hidden->transform());
    auto* childImage = child->AddComponent<engine::Image>();
    // The script sits on the parent only, but the checks below expect the child's image to be made
    // transparent and deaf to touches too.
    hidden->gameObject()->AddComponent<HideObjectScript>();

    auto* shown = Make<engine::Image>({100, 100}, "Shown");
    // Starts out invisible and deaf to touches, so the script has to change both for the checks
    // below to hold.
    shown->color = {1, 1, 1, 0};
    shown->raycastTarget = false;
    shown->gameObject()->AddComponent<ShowObjectScript>();

    auto* deaf = Make<engine::Image>({100, 100}, "Deaf");
    GameObject* deafChild = GameObject::CreateWith<engine::RectTransform>("Child", deaf->transform());
    auto* deafChildImage = deafChild->AddComponent<engine::Image>();
    deaf->gameObject()->AddComponent<HideRaycastScript>();

    // Make runs a frame of its own, so the first two scripts have started by now. This step is for
    // the last one, added after the final Make.
    world.Step();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_FALSE(childImage->raycastTarget);
    EXPECT_FLOAT_EQ(childImage->color.a, 0);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_TRUE(shown->raycastTarget);
    EXPECT_TRUE(Same(shown->color, Color{1, 1, 1, 1}));
    EXPECT_FALSE(deaf->raycastTarget);
    EXPECT_TRUE(deafChildImage->raycastTarget);  // its own graphics only
}

}  // namespace
