// engine::DragCompleted: starts its block when draggableObject is dropped while over targetObject.
// It follows drag entered / exited of that pair to know whether the draggable is over the target,
// and registers with the draggable, which asks each registered handler at the drop whether it is
// over its target (Draggable2D.h). With DraggableObjectName set, the draggable is looked up by
// that name (an active object) each time the handler is enabled, and again at its start when the
// named object had not loaded yet.
//
// The enable and disable steps and the three event steps are virtual, so a game's drop target can
// change them; ListenForDragEvents, StopListening and the registration calls are its pieces.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/EventHandler.h"

namespace engine {

class Collider2D;
class Draggable2D;

class DragCompleted : public EventHandler {
public:
    Ref<Draggable2D> draggableObject;
    std::string DraggableObjectName;
    Ref<Collider2D> targetObject;
    bool overTarget = false;

    Draggable2D* draggable() const { return draggableObject.get(); }
    // Whether the draggable is over the target now (the draggable asks at the drop).
    virtual bool IsOverTarget() const { return overTarget; }

    virtual void OnDragEntered(Draggable2D* draggable, Collider2D* collider);
    virtual void OnDragExited(Draggable2D* draggable, Collider2D* collider);
    virtual void OnDragCompleted(Draggable2D* draggable);

    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<DragCompleted>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // With DraggableObjectName set, draggableObject ← the draggable of the active object of that
    // name (none when there is none); whether one was found.
    bool FindDraggableByName();

    // Listens for drag completed, entered and exited (through the virtual steps above).
    void ListenForDragEvents();
    void StopListening();
    void RegisterWithDraggable();
    void UnregisterFromDraggable();

    EventDispatcher* eventDispatcher = nullptr;

private:
    Subscription completed_, entered_, exited_;
};

}  // namespace engine
