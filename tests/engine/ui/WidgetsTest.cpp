// Widgets driven through the event system: scroll view drags, slider changes, image native size,
// canvas scaling and rectangle layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// The cast is unchecked, so pass only objects created with a RectTransform, as MakeCanvas and
// MakeRect do. The camera object made with plain GameObject::Create further down must not come
// here.
RectTransform* Rect_(GameObject* o) {
    return static_cast<RectTransform*>(o->transform());
}

// The canvas takes its size from the screen when the world steps, so a test that relies on screen
// positions or stretched sizes has to call Step() after this.
GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

// The size goes in as sizeDelta, which equals the real size while both anchors coincide. With
// stretched anchors it is added to the anchored span, so a width of 0 can still give a full-width
// bar.
GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent->transform());
    Rect_(o)->set_sizeDelta(size);
    return o;
}

TEST(ScrollRectTest, ReportsBeginAndEndOfADragWithTheContentPosition) {
    // Sits on the same object as the ScrollRect and samples the content's position inside each
    // callback, so the test sees where the content stood at that moment and not where it ended up.
    // The content reference must be set before the first drag.
    struct PageListener : Behaviour, BeginDragHandler, EndDragHandler {
        Ref<RectTransform> content;
        float beginX = 0, endX = 0;
        int begins = 0, ends = 0;
        void OnBeginDrag(PointerEventData&) override {
            ++begins;
            beginX = content->anchoredPosition().x;
        }
        void OnEndDrag(PointerEventData&) override {
            ++ends;
            endX = content->anchoredPosition().x;
        }
    };
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeRect("View", canvas, {400, 300});
    view->AddComponent<Image>();  // takes the pointer
    GameObject* content = MakeRect("Grid", view, {1200, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = Rect_(content);
    scroll->vertical = false;
    scroll->inertia = false;
    // The content is 1200 wide and the view 400, both centred: 400 - 600 = -200 is the content's
    // left edge, and -200 is also the view's.
    Rect_(content)->set_anchoredPosition({400, 0});  // left edge of the content at the view's left edge
    auto* listener = view->AddComponent<PageListener>();
    listener->content = Rect_(content);
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 v) { reported.push_back(v); });
    world.Step();

    // On a 750 x 1334 screen the centre is (375, 667), so the view covers x 175 to 575 and the
    // drag starts and ends inside it.
    world.Drag({375, 667}, {275, 667}, 5);  // drag left by 100 px
    EXPECT_EQ(listener->begins, 1);
    EXPECT_EQ(listener->ends, 1);
    EXPECT_FLOAT_EQ(listener->beginX, 400);
    EXPECT_NEAR(listener->endX, 300, 0.5);
    ASSERT_FALSE(reported.empty());
    // The reported value is the share of the hidden width scrolled past: 1200 - 400 = 800 can be
    // hidden, and 100 of it gives 0.125.
    EXPECT_NEAR(reported.back().x, 100.0f / 800.0f, 1e-3);

    // Pulled past the left edge, it resists and then springs back inside.
    world.Drag({375, 667}, {675, 667}, 5);
    // Without resistance a 300 px pull from 300 would leave the content at 600, beyond its limit
    // of 400. The return takes time after the release, hence the extra second before the check.
    world.StepSeconds(1.0);
    EXPECT_NEAR(Rect_(content)->anchoredPosition().x, 400, 0.5);
}

TEST(SliderTest, TellsADragFromAChangeByCode) {
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* sliderObject = MakeRect("Volume", canvas, {500, 40});
    sliderObject->AddComponent<Image>();
    auto* slider = sliderObject->AddComponent<Slider>();
    std::vector<std::pair<float, bool>> changes;
    // Stores the slider's value as read inside the callback, next to the flag, so the new value
    // must already be in place when the event is raised.
    slider->onValueChanged.AddListener([&](bool byDrag) { changes.emplace_back(slider->value(), byDrag); });
    world.Step();

    slider->set_value(0.25f);
    slider->set_value(0.25f);  // no change, no event
    slider->SetValueWithoutNotify(0.3f);
    // The slider is 500 wide around x 375 and so spans 125 to 625; pressing at 500 gives (500 -
    // 125) / 500 = 0.75. A press without movement already counts as a change by the pointer.
    world.Press({375 + 125, 667});  // three quarters along
    world.Release({375 + 125, 667});
    // One event comes from the first set_value and one from the press. The repeated value, the
    // silent setter and the release add none.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(0.25f, false));
    EXPECT_NEAR(changes[1].first, 0.75f, 1e-3);
    EXPECT_TRUE(changes[1].second);

    world.Drag({375 + 125, 667}, {375 - 250, 667}, 4);  // to the left end
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.back().second);
}

TEST(ImageTest, NativeSizeFollowsTheSprite) {
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* icon = MakeRect("Icon", canvas, {10, 10});
    Rect_(icon)->set_anchorMin({0, 0});
    Rect_(icon)->set_anchorMax({1, 1});  // stretched: native size undoes that
    auto* image = icon->AddComponent<Image>();
    auto texture = std::make_shared<Bitmap>(256, 256);
    image->sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 96, 64});
    image->SetNativeSize();
    // The sprite's rectangle decides the size, not the 256 x 256 texture behind it. With the
    // anchors still stretched, the canvas's own size would be added to these numbers.
    EXPECT_EQ(Rect_(icon)->size(), (Vec2{96, 64}));
    // Both width and height differ from the first sprite's, so a size left over from the earlier
    // call cannot pass.
    image->sprite = std::make_shared<Sprite>(texture, Rect{0, 64, 40, 120});
    image->SetNativeSize();
    EXPECT_EQ(Rect_(icon)->size(), (Vec2{40, 120}));
}

TEST(RectTransformTest, AnchorsOffsetsAndCorners) {
    World world;
    GameObject* canvas = MakeCanvas();
    world.Step();  // the canvas takes the screen's size
    GameObject* bar = MakeRect("Bar", canvas, {0, 100});
    RectTransform* r = Rect_(bar);
    r->set_anchorMin({0, 1});
    r->set_anchorMax({1, 1});
    r->set_pivot({0.5f, 1});
    // The anchors span the whole width and no height, so the size is 750 + 0 by 0 + 100.
    EXPECT_EQ(r->size(), (Vec2{750, 100}));
    Vec3 corners[4];
    r->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. The bar hangs from the top edge by
    // its pivot, so its bottom lies at 1334 - 100 = 1234.
    EXPECT_TRUE(NearlyEqual(corners[0], {0, 1234, 0}));
    EXPECT_TRUE(NearlyEqual(corners[2], {750, 1334, 0}));

    // Each offset is written back with its own y, which keeps the height at 100 while the sides
    // move in: 750 - 20 - 20 = 710.
    r->set_offsetMin({20, r->offsetMin().y});
    r->set_offsetMax({-20, r->offsetMax().y});
    EXPECT_EQ(r->size(), (Vec2{710, 100}));
    // The equal insets leave anchoredPosition.x at 0, so moving the local position by 5 must show
    // up there as exactly 5.
    Vec3 keep = r->localPosition();
    r->set_localPosition(keep + Vec3{5, 0, 0});
    EXPECT_NEAR(r->anchoredPosition().x, 5, 1e-4);
}

TEST(CanvasTest, ScalerMatchesWidthOrHeightAndACameraCanvasFillsTheView) {
    struct Case {
        int width, height;
        float match;
        float expectedScale;
    };
    // The expected scales are the screen's size over 750 x 1334: match 0 takes the width ratio
    // (1.44), match 1 the height ratio (about 1.4393). At 0.5 both ratios are 1, so the blend is 1
    // too.
    for (const Case& c : {Case{1080, 1920, 0, 1080.0f / 750}, Case{1080, 1920, 1, 1920.0f / 1334},
                          Case{750, 1334, 0.5f, 1}}) {
        World world;
        Screen::SetSize(c.width, c.height);
        GameObject* canvas = MakeCanvas();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = c.match;
        world.Step();
        // The width and height ratios of the first two cases differ by only about 0.0007, so a
        // looser tolerance would no longer tell one match setting from the other.
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.expectedScale, 1e-4);
        // Canvas units times scale must give back the screen's pixels: with match 0 the canvas is
        // 750 units wide and 750 * 1.44 = 1080.
        EXPECT_NEAR(Rect_(canvas)->size().x * c.expectedScale, c.width, 0.01);
    }

    // Camera mode: 100 canvas units per world unit when the camera's size is height / 200.
    World world;
    Screen::SetSize(750, 1334);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    // The orthographic size is half the visible height: 6.67 means 13.34 world units for 1334
    // canvas units, or 100 per world unit.
    camera->set_orthographicSize(1334.0f / 200);
    GameObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    GameObject* button = MakeRect("Button", canvasObject, {100, 100});
    Rect_(button)->set_anchoredPosition({100, 0});
    world.Step();
    // Going through Vec2 drops z, so the canvas's distance from the camera plays no part. The
    // button's 100 canvas units become 1 world unit, and on screen 375 + 100 = 475.
    EXPECT_TRUE(NearlyEqual(Vec3(Vec2(button->transform()->position())), {1, 0, 0}, 1e-3f));
    EXPECT_TRUE(NearlyEqual(Vec3(World::ScreenPointOf(button)), {475, 667, 0}, 0.01f));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A modifier beside a graphic rewrites its vertex stream whenever the mesh is built.
struct MirrorX : Behaviour, MeshModifier {
    void ModifyMesh(VertexHelper& vertices) override {
        std::vector<UIVertex> stream;
        vertices.GetUIVertexStream(stream);
        for (auto& v : stream) v.position.x = -v.position.x;
        // The stream was copied out above, so the builder can be emptied here; the mirrored
        // triangles then replace the original quad instead of joining it.
        vertices.Clear();
        vertices.AddUIVertexTriangleStream(stream);
    }
};

TEST(MeshTest, ModifiersRewriteTheStreamAndRebuildsFollowTheRectangle) {
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect("Shape", canvas, {100, 40});
    Rect_(o)->set_pivot({0, 0});  // the quad spans x 0..100
    auto* image = o->AddComponent<Image>();
    // Fetches the mesh anew on each call, so it sees any rebuild. A mesh without vertices would
    // return 1e9 and fail the comparisons.
    auto minX = [&] {
        float m = 1e9f;
        for (const auto& v : image->mesh().vertices()) m = std::min(m, v.position.x);
        return m;
    };
    EXPECT_FLOAT_EQ(minX(), 0);
    o->AddComponent<MirrorX>();
    // Asks for the rebuild in which the newly added modifier gets its turn; the size change below
    // needs no such call.
    image->SetVerticesDirty();
    EXPECT_FLOAT_EQ(minX(), -100);
    EXPECT_EQ(image->mesh().indices().size(), 6u);  // still two triangles
    Rect_(o)->set_sizeDelta({150, 40});             // a new size rebuilds without being told
    // The rebuild starts from a fresh quad of 0 to 150 and mirrors it once; mirroring the old
    // result again would give positive x.
    EXPECT_FLOAT_EQ(minX(), -150);
}

TEST(MeshTest, ASpriteAssignedByCodeRebuildsTheMeshWithItsOwnCorner) {
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect("Card", canvas, {64, 64});
    auto* image = o->AddComponent<Image>();
    auto page = std::make_shared<Bitmap>(256, 256);  // two sprites of one atlas page, same size
    image->sprite = std::make_shared<Sprite>(page, Rect{0, 0, 64, 64});
    auto minU = [&] {
        float m = 1e9f;
        for (const auto& v : image->mesh().vertices()) m = std::min(m, v.uv0.x);
        return m;
    };
    EXPECT_FLOAT_EQ(minU(), 0);
    // Position and size stay the same, so the texture coordinates alone can reveal a stale mesh:
    // 128 / 256 = 0.5.
    image->sprite = std::make_shared<Sprite>(page, Rect{128, 0, 64, 64});  // same rectangle, colour
    EXPECT_FLOAT_EQ(minU(), 0.5f);
    // The override wins over the assigned sprite, giving 64 / 256 = 0.25 although sprite still
    // points at the one starting at 0.5.
    image->overrideSprite = std::make_shared<Sprite>(page, Rect{64, 0, 64, 64});
    EXPECT_FLOAT_EQ(minU(), 0.25f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(SelectableTest, TransitionsShowPressedAndDisabledStates) {
    World world;
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect("Bt", canvas, {200, 100});
    auto* image = o->AddComponent<Image>();
    auto texture = std::make_shared<Bitmap>(8, 8);
    image->sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 8, 8});
    // Sprites are compared by pointer below, so each state needs a Sprite object of its own.
    auto pressed = std::make_shared<Sprite>(texture, Rect{0, 0, 4, 4});
    auto disabled = std::make_shared<Sprite>(texture, Rect{4, 4, 4, 4});
    auto* button = o->AddComponent<Button>();
    button->transition = Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed;
    button->spriteState.disabledSprite = disabled;
    world.Step();

    world.Press({375, 667});
    EXPECT_EQ(image->activeSprite(), pressed);
    world.Release({375, 667});
    EXPECT_EQ(image->activeSprite(), image->sprite);
    button->set_interactable(false);
    // Checked without a step in between: the disabled look has to apply as soon as the flag
    // changes.
    EXPECT_EQ(image->activeSprite(), disabled);

    // A canvas group that refuses interaction disables the buttons below it; tint shows it.
    button->set_interactable(true);
    button->transition = Transition::ColorTint;
    // The button's own flag is true again, so the false from IsInteractable() below must come from
    // this group on its parent.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    world.Press({375, 667});
    world.Release({375, 667});
    EXPECT_FALSE(button->IsInteractable());
    ASSERT_TRUE(image->material);
    EXPECT_EQ(image->material->color(), button->colors.disabledColor);
}

}  // namespace
}  // namespace engine::testing
