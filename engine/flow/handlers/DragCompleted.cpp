// Drops on a target start a block.
#include "engine/flow/handlers/DragCompleted.h"

#include "engine/core/Core.h"
#include "engine/flow/Command.h"
#include "engine/flow/Draggable2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Runs a block when one chosen draggable is dropped on one chosen collider. Enabling looks up the
// draggable, subscribes to the drag events and registers with the draggable; disabling undoes the
// last two. Entered and exited events keep overTarget current, and the completed event reads it.
// The lookup has to come before the registration, which does nothing while there is no draggable.
void DragCompleted::OnEnable() {
    FindDraggableByName();
    ListenForDragEvents();
    RegisterWithDraggable();
}

void DragCompleted::Start() {
    // While a scene loads, the named object may come after this handler's object; by the first
    // frame everything loaded is there.
    if (!draggableObject && !DraggableObjectName.empty() && FindDraggableByName()) RegisterWithDraggable();
}

bool DragCompleted::FindDraggableByName() {
    if (DraggableObjectName.empty()) return false;
    GameObject* found = GameObject::Find(DraggableObjectName);
    // A set name replaces any draggable chosen before: when no object is found, or it has no
    // Draggable2D, the reference becomes null.
    draggableObject = found ? found->GetComponent<Draggable2D>() : nullptr;
    return draggableObject != nullptr;
}

void DragCompleted::OnDisable() {
    StopListening();
    // Relies on draggableObject still being the one registered with; changing the reference while
    // enabled would leave the old draggable with this handler.
    UnregisterFromDraggable();
    eventDispatcher = nullptr;
}

void DragCompleted::ListenForDragEvents() {
    eventDispatcher = &EventDispatcher::Current();
    // The callbacks capture a bare this, so they must not outlive the handler; OnDisable ends them
    // through StopListening.
    completed_ = eventDispatcher->AddListener<DragCompletedEvent>(
        [this](const DragCompletedEvent& e) { OnDragCompleted(e.draggable); });
    entered_ = eventDispatcher->AddListener<DragEnteredEvent>(
        [this](const DragEnteredEvent& e) { OnDragEntered(e.draggable, e.collider); });
    exited_ = eventDispatcher->AddListener<DragExitedEvent>(
        [this](const DragExitedEvent& e) { OnDragExited(e.draggable, e.collider); });
}

void DragCompleted::StopListening() {
    completed_.Reset();
    entered_.Reset();
    exited_.Reset();
}

void DragCompleted::RegisterWithDraggable() {
    if (Draggable2D* d = draggableObject.get()) d->RegisterHandler(this);
}

void DragCompleted::UnregisterFromDraggable() {
    if (Draggable2D* d = draggableObject.get()) d->UnregisterHandler(this);
}

void DragCompleted::OnDragEntered(Draggable2D* draggable, Collider2D* collider) {
    // targetObject is tested first because a null collider would otherwise equal an empty target.
    if (targetObject && draggable == draggableObject.get() && collider == targetObject.get())
        overTarget = true;
}

void DragCompleted::OnDragExited(Draggable2D* draggable, Collider2D* collider) {
    // Leaving some other collider does not clear the flag, so overlapping colliders do not disturb
    // it.
    if (targetObject && draggable == draggableObject.get() && collider == targetObject.get())
        overTarget = false;
}

void DragCompleted::OnDragCompleted(Draggable2D* draggable) {
    if (draggable != draggableObject.get() || !overTarget) return;
    // Cleared before the block runs, so another completed event cannot start the block again until
    // the draggable has entered the target anew.
    overTarget = false;
    ExecuteBlock();
}

std::string DragCompleted::GetSummary() const {
    // The name goes before the reference, as in the lookup, and is shown even when no object of
    // that name exists yet.
    std::string draggable = !DraggableObjectName.empty() ? DraggableObjectName
                            : draggableObject            ? draggableObject->gameObject()->name()
                                                         : std::string();
    if (draggable.empty()) return "Error: No draggable object selected";
    if (!targetObject) return "Error: No target object selected";
    return draggable + " onto " + targetObject->gameObject()->name();
}

void DragCompleted::Reflect(TypeBuilder<DragCompleted>& t) {
    t.Base<EventHandler>()
        .Field("draggableObject", &DragCompleted::draggableObject)
        .Field("DraggableObjectName", &DragCompleted::DraggableObjectName)
        .Field("targetObject", &DragCompleted::targetObject)
        .Field("overTarget", &DragCompleted::overTarget);
    CommandInfo(t, "Sprite", "Drag Completed",
                "Starts the block when the draggable object is dropped on the target.");
}

}  // namespace engine
