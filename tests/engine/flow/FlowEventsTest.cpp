// Event handlers start their blocks from real input: a UI button click (with its click sound), a
// tap on a clickable world object, and the drag events of a draggable dropped on a target or
// elsewhere.
#include <gtest/gtest.h>

#include "engine/flow/Clickable2D.h"
#include "engine/flow/Draggable2D.h"
#include "engine/flow/FlowSettings.h"
#include "engine/flow/handlers/DragCompleted.h"
#include "engine/ui/Button.h"
#include "tests/engine/flow/FlowWorld.h"

namespace engine::testing {
namespace {

using Marks = std::vector<std::string>;

// Sends simulated pointer input into a loaded scene and checks which flowchart blocks it starts,
// and in what order. Room loads these objects beside a flowchart whose blocks each append one
// mark, so Mark::Seen() is the record of the events raised. The tests tap or drag at screen points
// and compare that list, which keeps growing until it is cleared. Key and Lock lie four units
// apart in x, so a drag crosses empty space before it reaches the target.
constexpr const char* kRoom = R"(
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "UICanvas", "rect": {}, "components": [{"type": "Canvas"}],
     "children": [{"name": "Open_Bt", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                               "anchoredPosition": [0, -300], "sizeDelta": [200, 80]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Drawer", "transform": {"position": [2, 2, 0]},
     "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Clickable2D", "useEventSystem": true}]},
    {"name": "Key", "transform": {"position": [-2, 0, 0]},
     "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
                    {"type": "Draggable2D", "returnDuration": 1}]},
    {"name": "Lock", "transform": {"position": [2, -2, 0]},
     "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true}]})";

// Every block holds a single Mark with its own word, so the list shows both which handlers fired
// and their order. DragCompleted finds the draggable by object name, while the other drag handlers
// refer to its component.
constexpr const char* kHandlers = R"("blocks": [
    {"name": "Open", "handler": {"type": "ButtonClicked", "targetButton": "@UICanvas/Open_Bt:Button",
                                 "clip": "audio:Audios/chime"},
     "commands": [{"type": "Mark", "mark": "button"}]},
    {"name": "Drawer", "handler": {"type": "ObjectClicked", "clickableObject": "@Drawer:Clickable2D"},
     "commands": [{"type": "Mark", "mark": "drawer"}]},
    {"name": "Started", "handler": {"type": "DragStarted", "draggableObject": "@Key:Draggable2D"},
     "commands": [{"type": "Mark", "mark": "started"}]},
    {"name": "Entered", "handler": {"type": "DragEntered", "draggableObject": "@Key:Draggable2D",
                                    "targetObject": "@Lock:BoxCollider2D"},
     "commands": [{"type": "Mark", "mark": "entered"}]},
    {"name": "Exited", "handler": {"type": "DragExited", "draggableObject": "@Key:Draggable2D",
                                   "targetObject": "@Lock:BoxCollider2D"},
     "commands": [{"type": "Mark", "mark": "exited"}]},
    {"name": "Completed", "handler": {"type": "DragCompleted", "DraggableObjectName": "Key",
                                      "targetObject": "@Lock:BoxCollider2D"},
     "commands": [{"type": "Mark", "mark": "completed"}]},
    {"name": "Cancelled", "handler": {"type": "DragCancelled", "draggableObject": "@Key:Draggable2D"},
     "commands": [{"type": "Mark", "mark": "cancelled"}]}])";

// The flowchart's own object is loaded ahead of kRoom's, which makes it roots[0]. One frame runs
// before a test sends its first input.
class Room : public FlowWorld {
public:
    Room() : FlowWorld(kHandlers, kRoom) { Step(); }
    GameObject* Object(std::string_view name) { return GameObject::Find(name); }
    Vec2 At(std::string_view name) { return ScreenPointOf(Object(name)); }
    // Press on the key, move to `to`, hold still a few frames (so the contacts catch up), let go.
    void DragKeyTo(Vec2 to) {
        // Read before the press, because the key moves during the drag and At() gives its current
        // place.
        Vec2 from = At("Key");
        Press(from);
        // Ten equal moves, the last ending at `to` (i = 10 gives the factor 1), so the key passes
        // through the space between instead of jumping.
        for (int i = 1; i <= 10; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 10.0f));
        Step(3);
        Release(to);
    }
};

TEST(FlowEvents, AButtonClickPlaysItsSoundAtTheEffectVolumeAndStartsTheBlock) {
    Room room;
    FlowSettings::Current().SetEffectVolumeProvider([] { return 0.4f; });
    room.Tap(room.At("UICanvas/Open_Bt"));
    EXPECT_EQ(Mark::Seen(), Marks{"button"});
    const AudioPlayRecord* play = room.audio().LastPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->clip, "chime");
    EXPECT_EQ(play->channel, "effects");
    EXPECT_FLOAT_EQ(play->volume, 0.4f);

    // Disabled, the handler no longer hears the button; enabled again, it does.
    Block* block = room.flowchart->FindBlock("Open");
    block->eventHandler->set_enabled(false);
    room.Tap(room.At("UICanvas/Open_Bt"));
    // The list still holds the first click's mark; a second entry would mean the disabled handler
    // had heard this tap.
    EXPECT_EQ(Mark::Seen(), Marks{"button"});
    block->eventHandler->set_enabled(true);
    room.Tap(room.At("UICanvas/Open_Bt"));
    EXPECT_EQ(Mark::Seen(), (Marks{"button", "button"}));
}

TEST(FlowEvents, AWorldClickStartsTheObjectClickedBlock) {
    Room room;
    room.Tap(room.At("Drawer"));
    EXPECT_EQ(Mark::Seen(), Marks{"drawer"});
    // Here the clickable is switched off while the handler stays enabled, so the second tap must
    // add no mark.
    room.Object("Drawer")->GetComponent<Clickable2D>()->clickEnabled = false;
    room.Tap(room.At("Drawer"));
    EXPECT_EQ(Mark::Seen(), Marks{"drawer"});
}

TEST(FlowEvents, ADropOnTheTargetRaisesStartedEnteredCompletedAndReturnsWithEaseOutExpo) {
    Room room;
    GameObject* key = room.Object("Key");
    Vec3 start = key->transform()->position();
    room.DragKeyTo(room.At("Lock"));
    EXPECT_EQ(Mark::Seen(), (Marks{"started", "entered", "completed"}));

    // Back to where the drag started in returnDuration (1 s), fast at first: ease-out-expo is at
    // 1 - 2^-2 = 0.75 of the way after a fifth of the time.
    Vec3 dropped{2, -2, 0};                                // the lock, where the pointer let go
    EXPECT_LT(key->transform()->position().x, dropped.x);  // on its way back from the release frame on
    room.StepSeconds(0.2);
    // 0 at the drop point and 1 at the start. With x going from 2 back to -2, 0.75 means x = -1.
    // The tolerance leaves room for the return having already begun in the release frame.
    float progress = (key->transform()->position().x - dropped.x) / (start.x - dropped.x);
    EXPECT_NEAR(progress, 0.75f, 0.06f);
    // 0.2 + 0.9 = 1.1 s in total, just past the 1 s return, so the key must now be at rest where
    // it started.
    room.StepSeconds(0.9);
    EXPECT_NEAR(key->transform()->position().x, start.x, 1e-4);
    EXPECT_NEAR(key->transform()->position().y, start.y, 1e-4);
    // "exited" comes last because the key leaves the lock on its way back, after the drop has
    // already been reported as completed.
    EXPECT_EQ(Mark::Seen(), (Marks{"started", "entered", "completed", "exited"}));
}

TEST(FlowEvents, ADropElsewhereIsCancelledAndLockedAxesStay) {
    Room room;
    GameObject* key = room.Object("Key");
    auto* draggable = key->GetComponent<Draggable2D>();
    draggable->returnOnCancelled = false;
    draggable->LockY = true;
    // The offset is in screen pixels and points away from the lock, so no "entered" is expected.
    // It has a y part so that LockY has something to hold back.
    room.DragKeyTo(room.At("Key") + Vec2{100, 150});
    EXPECT_EQ(Mark::Seen(), (Marks{"started", "cancelled"}));
    EXPECT_GT(key->transform()->position().x, -2 + 0.5f);
    EXPECT_FLOAT_EQ(key->transform()->position().y, 0);  // locked
    // Longer than the 1 s returnDuration, so a return started by mistake would have brought the
    // key home by now.
    room.StepSeconds(1.5);
    EXPECT_GT(key->transform()->position().x, -2 + 0.5f);  // not returned
}

TEST(FlowEvents, HandlersGoneOrDisabledAreNotAskedAtTheDrop) {
    Room room;
    auto* draggable = room.Object("Key")->GetComponent<Draggable2D>();
    Block* completed = room.flowchart->FindBlock("Completed");
    ASSERT_EQ(draggable->dragCompletedHandlers().size(), 1u);  // found by name when enabled
    completed->eventHandler->set_enabled(false);
    // Disabling the handler takes it out of the draggable's list at once, without waiting for a
    // frame.
    EXPECT_TRUE(draggable->dragCompletedHandlers().empty());
    room.DragKeyTo(room.At("Lock"));
    // The key is dropped on the lock as before, but with no completed handler left to accept it
    // the drag ends as cancelled.
    EXPECT_EQ(Mark::Seen(), (Marks{"started", "entered", "cancelled"}));

    // A draggable that is dragged while disabled for dragging raises nothing at the end.
    Mark::Seen().clear();
    // Gives the key time to travel back. The second clear then drops marks raised on the way, such
    // as "exited", so that the next check sees the new drag alone.
    room.StepSeconds(1.5);
    Mark::Seen().clear();
    draggable->dragEnabled = false;
    room.DragKeyTo(room.At("Lock"));
    EXPECT_EQ(Mark::Seen(), Marks{"started"});
}

TEST(FlowEvents, ADestroyedFlowchartIgnoresLaterEvents) {
    Room room;
    // Removes the flowchart's object; the button, drawer and key are separate roots and still
    // receive the input. The step lets the destruction take effect before the taps.
    Object::Destroy(room.roots[0]);
    room.Step();
    room.Tap(room.At("UICanvas/Open_Bt"));
    room.Tap(room.At("Drawer"));
    room.DragKeyTo(room.At("Lock"));
    EXPECT_TRUE(Mark::Seen().empty());
    EXPECT_EQ(room.log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::testing
