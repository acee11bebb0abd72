// Drag started, cancelled, entered and exited start blocks.
#include "engine/flow/handlers/DragHandlers.h"

#include "engine/core/Core.h"
#include "engine/flow/Command.h"
#include "engine/flow/Draggable2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Runs a block on one kind of drag event, with a class each for started, cancelled, entered and
// exited. Each class subscribes when enabled, and its callback compares the event's draggable with
// its own before running the block; entered and exited compare the collider too. These comparisons
// keep a handler quiet when the event concerns another object. NameOf and PairSummary build the
// summary texts the classes share.
std::string NameOf(const Component* component) {
    // A null component, or one without a game object, gives an empty string, so callers need no
    // checks of their own.
    return component && component->gameObject() ? component->gameObject()->name() : std::string();
}

// Reports one missing part at a time, the draggable first. With objects named Key and Door the
// text is "Key / Door".
std::string PairSummary(const Draggable2D* draggable, const Collider2D* target) {
    if (!draggable) return "Error: No draggable object selected";
    if (!target) return "Error: No target object selected";
    return NameOf(draggable) + " / " + NameOf(target);
}

}  // namespace

void DragStarted::OnEnable() {
    // The callback captures a bare this, so the subscription must not outlive the handler. The
    // same holds for the three classes below.
    subscription_ = EventDispatcher::Current().AddListener<DragStartedEvent>(
        [this](const DragStartedEvent& e) { OnDragStarted(e.draggable); });
}

void DragStarted::OnDragStarted(Draggable2D* draggable) {
    // Compares the object itself and not its name, so another draggable with the same name does
    // not start the block.
    if (draggable == draggableObject.get()) ExecuteBlock();
}

std::string DragStarted::GetSummary() const {
    return draggableObject ? NameOf(draggableObject.get()) : "Error: No draggable object selected";
}

void DragStarted::Reflect(TypeBuilder<DragStarted>& t) {
    t.Base<EventHandler>().Field("draggableObject", &DragStarted::draggableObject);
    CommandInfo(t, "Sprite", "Drag Started", "Starts the block when the player begins to drag the object.");
}

void DragCancelled::OnEnable() {
    subscription_ = EventDispatcher::Current().AddListener<DragCancelledEvent>(
        [this](const DragCancelledEvent& e) { OnDragCancelled(e.draggable); });
}

void DragCancelled::OnDragCancelled(Draggable2D* draggable) {
    // No target is involved: the handler knows only which draggable was let go, not where.
    if (draggable == draggableObject.get()) ExecuteBlock();
}

std::string DragCancelled::GetSummary() const {
    return draggableObject ? NameOf(draggableObject.get()) : "Error: No draggable object selected";
}

void DragCancelled::Reflect(TypeBuilder<DragCancelled>& t) {
    t.Base<EventHandler>().Field("draggableObject", &DragCancelled::draggableObject);
    CommandInfo(t, "Sprite", "Drag Cancelled",
                "Starts the block when the object is let go anywhere but on a target.");
}

void DragEntered::OnEnable() {
    subscription_ = EventDispatcher::Current().AddListener<DragEnteredEvent>(
        [this](const DragEnteredEvent& e) { OnDragEntered(e.draggable, e.collider); });
}

void DragEntered::OnDragEntered(Draggable2D* draggable, Collider2D* collider) {
    // Both objects must match. The last test turns away a null collider, which would otherwise
    // equal an empty targetObject.
    if (draggable == draggableObject.get() && collider == targetObject.get() && collider) ExecuteBlock();
}

std::string DragEntered::GetSummary() const {
    return PairSummary(draggableObject.get(), targetObject.get());
}

void DragEntered::Reflect(TypeBuilder<DragEntered>& t) {
    t.Base<EventHandler>()
        .Field("draggableObject", &DragEntered::draggableObject)
        .Field("targetObject", &DragEntered::targetObject);
    CommandInfo(t, "Sprite", "Drag Entered",
                "Starts the block when the dragged object comes over the target.");
}

void DragExited::OnEnable() {
    // Listens for exits alone and does not check that this handler saw the draggable enter first.
    subscription_ = EventDispatcher::Current().AddListener<DragExitedEvent>(
        [this](const DragExitedEvent& e) { OnDragExited(e.draggable, e.collider); });
}

void DragExited::OnDragExited(Draggable2D* draggable, Collider2D* collider) {
    // The same test as in DragEntered. No state is kept between events, so the block is started
    // for each matching exit, without waiting for the drop.
    if (draggable == draggableObject.get() && collider == targetObject.get() && collider) ExecuteBlock();
}

std::string DragExited::GetSummary() const {
    // Uses the same text form as DragEntered, so the summary alone does not tell the two apart.
    return PairSummary(draggableObject.get(), targetObject.get());
}

void DragExited::Reflect(TypeBuilder<DragExited>& t) {
    t.Base<EventHandler>()
        .Field("draggableObject", &DragExited::draggableObject)
        .Field("targetObject", &DragExited::targetObject);
    CommandInfo(t, "Sprite", "Drag Exited", "Starts the block when the dragged object leaves the target.");
}

}  // namespace engine
