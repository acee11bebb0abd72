// Pointer events through the real input queue and event system: hits, groups, clicks, drags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Records the pointer events it receives, with the click count of clicks.
struct Probe : Behaviour,
               PointerDownHandler,
               PointerUpHandler,
               PointerClickHandler,
               BeginDragHandler,
               DragHandler,
               EndDragHandler {
    // Shared by the probes of a test and not owned by them. While it is null, events are dropped
    // without a record.
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject()->name() + "." + what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& d) override { Note("click" + std::to_string(d.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override {
        // Folds a run of drag events on one object into a single entry, so expectations do not
        // depend on how many frames a drag took. A different entry in between makes the next drag
        // count as new.
        if (journal && (journal->empty() || journal->back() != gameObject()->name() + ".drag")) Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
};

// A canvas in screen pixels (750 x 1334) with two overlapping 200 x 200 images at the centre.
class EventSystemTest : public ::testing::Test {
protected:
    // Front is created after Back under the same canvas, so it is the later sibling and drawn on
    // top. Tests rely on that order when they expect Front to be hit first.
    EventSystemTest() {
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        back = MakeImage("Back");
        front = MakeImage("Front");
        world.Step();
    }
    // Without a parent the image goes directly under the canvas. Each image gets its own Probe
    // writing to the common journal, so the entries also show the order of events across objects.
    GameObject* MakeImage(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::CreateWith<RectTransform>(name, (parent ? parent : canvas)->transform());
        // The cast holds because the object was created with a RectTransform as its transform.
        static_cast<RectTransform*>(o->transform())->set_sizeDelta({200, 200});
        o->AddComponent<Image>();
        o->AddComponent<Probe>()->journal = &journal;
        return o;
    }
    // Declared before the world and therefore destroyed after it, so the pointers held by the
    // probes stay valid while the world is torn down.
    std::vector<std::string> journal;
    World world;
    GameObject* canvas;
    GameObject* back;
    GameObject* front;
    const Vec2 centre{375, 667};
};

TEST_F(EventSystemTest, ClickLandsOnTheTopmostTargetInDrawOrder) {
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Front.down", "Front.up", "Front.click1"));

    journal.clear();
    front->transform()->SetAsFirstSibling();  // now drawn first, so under Back
    world.StepSeconds(0.5);
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Back.down", "Back.up", "Back.click1"));
}

TEST_F(EventSystemTest, ATargetScaledToNothingIsNotHit) {
    // A pop-up waiting at scale 0 must not catch the taps meant for what lies under it, wherever
    // they land; scaled flat along one axis is as invisible as scaled to nothing.
    const Vec3 scales[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}};
    for (const Vec3& scale : scales) {
        SCOPED_TRACE(::testing::Message() << scale.x << " x " << scale.y);
        front->transform()->set_localScale(scale);
        // The second point is (455, 587), 80 pixels from the centre on both axes and so inside the
        // 100-pixel half size. Front would catch both taps at full scale.
        for (const Vec2 at : {centre, Vec2{375 + 80, 667 - 80}}) {
            journal.clear();
            // The pause keeps taps on the same target apart; in quick succession they would be
            // recorded as click2 and so on.
            world.StepSeconds(0.5);
            world.Tap(at);
            EXPECT_THAT(journal, ElementsAre("Back.down", "Back.up", "Back.click1"));
        }
    }
    // Back at full scale, Front takes the tap again, so the misses above came from the scale
    // alone.
    front->transform()->set_localScale({1, 1, 1});
    journal.clear();
    world.StepSeconds(0.5);
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Front.down", "Front.up", "Front.click1"));
}

TEST_F(EventSystemTest, ATargetFlatInDepthIsHitOnlyOverItsRectangle) {
    // A pop-up scales in to (1, 1, 0): flat in depth, it still covers just its own rectangle, not
    // every point of the screen.
    front->transform()->set_localScale({1, 1, 0});
    // Front covers x from 275 to 475 and y from 567 to 767. The first two points lie inside, the
    // third is 20 pixels past the right edge and the last is far away.
    const std::pair<Vec2, const char*> taps[] = {{centre, "Front"},
                                                 {Vec2{375 + 80, 667 - 80}, "Front"},
                                                 {Vec2{375 + 120, 667}, "Canvas"},
                                                 {Vec2{40, 1300}, "Canvas"}};
    for (const auto& [at, hit] : taps) {
        journal.clear();
        world.StepSeconds(0.5);
        world.Tap(at);
        if (std::string(hit) == "Front") {
            EXPECT_THAT(journal, ElementsAre("Front.down", "Front.up", "Front.click1"))
                << at.x << ", " << at.y;
        } else {
            // The label "Canvas" only stands for a point outside Front. The check is that Front
            // heard nothing, whatever else may have been hit.
            EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("Front."))))
                << at.x << ", " << at.y;
        }
    }
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Back.down", "Back.up", "Back.click1"));

    front->GetComponent<Image>()->raycastTarget = true;
    // The group blocks again before the image opts out, so the second half tests the image's own
    // flag and not the group's.
    group->blocksRaycasts = true;
    front->GetComponent<Image>()->raycastTarget = false;  // a graphic can opt out by itself too
    journal.clear();
    world.StepSeconds(0.5);
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Back.down", "Back.up", "Back.click1"));
}

TEST_F(EventSystemTest, AlphaMultipliesThroughNestedGroups) {
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    front->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeImage("Inner", front);
    // Inner has no group of its own yet, so its alpha is the product of the two above it: 0.5 for
    // Front times 0.5 for the canvas.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.25f);
    auto* isolated = inner->AddComponent<CanvasGroup>();
    isolated->alpha = 0.8f;
    // Cuts the chain at this group: the result is its own 0.8 and not 0.8 times 0.25, which would
    // be 0.2.
    isolated->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.8f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(back), 0.5f);
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwoAndASlowOneStartsAgain) {
    world.Tap(centre);
    // Three pixels off the first tap still counts as the same spot for a double click.
    world.Tap(centre + Vec2{3, 0});
    world.StepSeconds(0.5);
    world.Tap(centre);
    std::vector<std::string> clicks;
    // Keeps just the click entries, since the down and up events around them carry no count.
    for (const auto& entry : journal) {
        if (entry.find("click") != std::string::npos) clicks.push_back(entry);
    }
    EXPECT_THAT(clicks, ElementsAre("Front.click1", "Front.click2", "Front.click1"));
}

TEST_F(EventSystemTest, DragPastTheThresholdSendsBeginDragEndAndNoClick) {
    // Sixty pixels in six moves. The pointer-up comes before the end of the drag, and the several
    // moves show as one drag entry because the probe folds repeats.
    world.Drag(centre, centre + Vec2{60, 0}, 6);
    EXPECT_THAT(journal,
                ElementsAre("Front.down", "Front.beginDrag", "Front.drag", "Front.up", "Front.endDrag"));

    journal.clear();
    world.StepSeconds(0.5);
    world.Drag(centre, centre + Vec2{4, 0}, 2);  // under the threshold: a click
    EXPECT_THAT(journal, ElementsAre("Front.down", "Front.up", "Front.click1"));
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectIsNoClick) {
    world.Press(centre);
    // The release point is well outside the 200 x 200 image, yet Front still gets the pointer-up
    // because it was the object pressed. Only the click needs the release to be over it.
    world.Release({20, 20});
    EXPECT_THAT(journal, ElementsAre("Front.down", "Front.up"));
}

TEST_F(EventSystemTest, CustomHitTestCanRefusePointsInsideTheRectangle) {
    struct LeftHalfOnly : Image {
        // The canvas is 750 pixels wide, so 375 is its middle and also the middle of Front.
        bool IsRaycastLocationValid(Vec2 screenPoint, Camera*) override { return screenPoint.x < 375; }
    };
    // The plain image has to go so that the graphic with the custom test is the only one left on
    // Front.
    Object::Destroy(front->GetComponent<Image>());
    front->AddComponent<LeftHalfOnly>();
    world.Tap(centre + Vec2{-50, 0});
    // At x = 425 Front refuses the point and the tap passes on to Back, which lies beneath it. The
    // tap at x = 325 was accepted by Front.
    world.Tap(centre + Vec2{50, 0});
    EXPECT_THAT(journal,
                ElementsAre("Front.down", "Front.up", "Front.click1", "Back.down", "Back.up", "Back.click1"));
}

TEST_F(EventSystemTest, HigherSortingCanvasIsHitFirst) {
    GameObject* overlay = GameObject::CreateWith<RectTransform>("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    // Same size and place as Back and Front, so only the order of the canvases decides which image
    // is hit.
    MakeImage("Popup", overlay);
    canvas->transform()->SetAsLastSibling();  // later in the hierarchy, but sorted lower
    world.Tap(centre);
    EXPECT_THAT(journal, ElementsAre("Popup.down", "Popup.up", "Popup.click1"));
}

// Stands in for game code that a button calls. The names given in Reflect are the ones the prefab
// text uses for its methods.
struct Door : Behaviour {
    int opened = 0;
    std::string lastArg;
    void Open() { ++opened; }
    void Label(const std::string& text) { lastArg = text; }
    static void Reflect(TypeBuilder<Door>& t) {
        t.Base<Behaviour>().Method("Open", &Door::Open).Method("Label", &Door::Label);
    }
};

TEST(ButtonTest, ButtonBoundInAPrefabFileCallsItsMethods) {
    World world;
    // Has to come before the load, because the text refers to the component type by this name.
    TypeRegistry::Register<Door>("Door");
    // Each click entry names its target as an object path, then a colon and the component type,
    // followed by the method and an optional argument. Door comes first under the canvas and the
    // button binds to it by path.
    auto roots = LoadSceneText(R"({
        "name": "UICanvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Door", "components": [{"type": "Door"}]},
          {"name": "Open_Bt", "rect": {"sizeDelta": [160, 80]},
           "components": [{"type": "Image"},
                          {"type": "Button", "onClick": [{"target": "@UICanvas/Door:Door", "method": "Open"},
                                                         {"target": "@UICanvas/Door:Door", "method": "Label", "arg": "hi"}]}]}
        ]})",
                               "buttons.prefab.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    world.Step();
    auto* door = GameObject::Find("UICanvas/Door")->GetComponent<Door>();
    int byCode = 0;
    // Adds a listener next to the two from the file; the tap below must run all three.
    GameObject::Find("Open_Bt")->GetComponent<Button>()->onClick.AddListener([&] { ++byCode; });

    world.TapObject("UICanvas/Open_Bt");
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(door->lastArg, "hi");
    EXPECT_EQ(byCode, 1);

    GameObject::Find("Open_Bt")->GetComponent<Button>()->set_interactable(false);
    world.TapObject("UICanvas/Open_Bt");
    // Still 1: the second tap reached a button that is switched off, so the bound method was not
    // called again.
    EXPECT_EQ(door->opened, 1);
}

}  // namespace
}  // namespace engine::testing
