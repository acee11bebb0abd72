// Dragging world objects for flowcharts.
#include "engine/flow/Draggable2D.h"

#include "engine/core/Core.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/handlers/DragCompleted.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace engine {

// A null handler or one already in the list changes nothing, so registering twice cannot make
// RaiseCompleted raise twice for the same handler.
void Draggable2D::RegisterHandler(DragCompleted* handler) {
    if (!handler) return;
    for (const auto& known : dragCompletedHandlers_) {
        if (known.get() == handler) return;
    }
    // References that have gone empty are swept before the append, so the list does not fill up
    // with handlers that no longer exist.
    std::erase_if(dragCompletedHandlers_, [](const Ref<DragCompleted>& h) { return !h; });
    dragCompletedHandlers_.emplace_back(handler);
}

void Draggable2D::UnregisterHandler(DragCompleted* handler) {
    // Empty references go along with the named handler; a handler that was never registered is
    // simply not found.
    std::erase_if(dragCompletedHandlers_,
                  [handler](const Ref<DragCompleted>& h) { return !h || h.get() == handler; });
}

Vec3 Draggable2D::PointerToWorld(Vec2 screen) {
    Camera* camera = Camera::main();
    // Without a main camera the pixel coordinates themselves serve as the world position, at z 0.
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 10});
}

void Draggable2D::DoBeginDrag() {
    Vec3 pointer = Input::mousePosition();
    Vec3 position = transform()->position();
    // The grab offset keeps the object from jumping its origin to the pointer. Grabbed at world
    // (5, 3) while standing at (4, 1), delta is (1, 2); when the pointer reaches (7, 3),
    // MoveTowards aims for (6, 1).
    delta = PointerToWorld({pointer.x, pointer.y}) - position;
    delta.z = 0;
    startingPosition = position;
    // Raised last, so listeners already see the delta and startingPosition of this drag.
    EventDispatcher::Current().Raise(DragStartedEvent{this});
}

void Draggable2D::MoveTowards(Vec2 screen) {
    Vec3 current = transform()->position();
    newPosition = PointerToWorld(screen) - delta;
    // A locked axis takes the object's present coordinate, not the one from the start of the drag,
    // so movement from elsewhere along that axis is kept.
    if (LockX) newPosition.x = current.x;
    if (LockY) newPosition.y = current.y;
    newPosition.z = current.z;
    updatePosition = true;
}

void Draggable2D::DoDrag() {
    if (!dragEnabled) return;
    Vec3 pointer = Input::mousePosition();
    MoveTowards({pointer.x, pointer.y});
}

bool Draggable2D::RaiseCompleted() {
    // The contacts first catch up with where the object is now: the fixed physics step need not
    // have run since its last move, and a drop on the frame of arrival is still a drop.
    PhysicsWorld2D::Of(Engine::Current()).StepContacts();
    bool raised = false;
    // A handler may unregister (or destroy itself) when its block starts: walk a copy.
    std::vector<Ref<DragCompleted>> handlers = dragCompletedHandlers_;
    for (const auto& handler : handlers) {
        // Checked when each handler's turn comes, because a listener of an earlier event in this
        // loop may have destroyed a handler or moved it to another draggable.
        if (!handler || handler->draggable() != this || !handler->IsOverTarget()) continue;
        EventDispatcher::Current().Raise(DragCompletedEvent{this});
        raised = true;
    }
    return raised;
}

void Draggable2D::RaiseCancelled() {
    EventDispatcher::Current().Raise(DragCancelledEvent{this});
}

void Draggable2D::ReturnToStart() {
    // The completed or cancelled event has just run its listeners, and one of them may have
    // destroyed this object.
    if (IsDestroyed() || !gameObject()) return;
    Tween::MoveTo(gameObject(), startingPosition,
                  TweenOptions().Time(returnDuration).Ease(EaseType::easeOutExpo));
}

void Draggable2D::DoEndDrag() {
    // Disabling the drag midway means that its end raises neither event and starts no return.
    if (!dragEnabled) return;
    if (RaiseCompleted()) {
        if (returnOnCompleted) ReturnToStart();
        return;
    }
    RaiseCancelled();
    if (returnOnCancelled) ReturnToStart();
}

void Draggable2D::OnBeginDrag(PointerEventData&) {
    DoBeginDrag();
}
void Draggable2D::OnDrag(PointerEventData&) {
    DoDrag();
}
void Draggable2D::OnEndDrag(PointerEventData&) {
    // A drop must not be overtaken by a step still waiting for this frame's late update.
    updatePosition = false;
    DoEndDrag();
}

void Draggable2D::OnTriggerEnter2D(Collider2D& other) {
    if (!dragEnabled) return;
    EventDispatcher::Current().Raise(DragEnteredEvent{this, &other});
}

void Draggable2D::OnTriggerExit2D(Collider2D& other) {
    if (!dragEnabled) return;
    EventDispatcher::Current().Raise(DragExitedEvent{this, &other});
}

void Draggable2D::LateUpdate() {
    // Several drag steps in one frame overwrite newPosition, and only the last is applied here.
    if (!updatePosition) return;
    transform()->set_position(newPosition);
    updatePosition = false;
}

void Draggable2D::OnDisable() {
    updatePosition = false;
}

void Draggable2D::Reflect(TypeBuilder<Draggable2D>& t) {
    // Only the settings are registered; the state of a running drag is left out.
    t.Base<Behaviour>()
        .Field("dragEnabled", &Draggable2D::dragEnabled)
        .Field("returnOnCancelled", &Draggable2D::returnOnCancelled)
        .Field("returnOnCompleted", &Draggable2D::returnOnCompleted)
        .Field("returnDuration", &Draggable2D::returnDuration)
        .Field("LockX", &Draggable2D::LockX)
        .Field("LockY", &Draggable2D::LockY);
}

}  // namespace engine
