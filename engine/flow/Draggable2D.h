// engine::Draggable2D: a world object the player drags for flowcharts. It needs a collider (so the
// pointer reaches it) and a trigger collider or a trigger under it (so touching others reports).
// The drag has three steps, each virtual so a game can change them for an object of its own:
//   DoBeginDrag  delta ← pointer in the world − position (z 0), startingPosition ← position;
//                raises drag started
//   DoDrag       (while dragEnabled) newPosition ← pointer in the world − delta, with LockX / LockY
//                keeping that coordinate and z kept; sets updatePosition. The position itself is
//                written in LateUpdate, so it changes at most once per frame.
//   DoEndDrag    (while dragEnabled) raises drag completed once for every registered completion
//                handler that is over its target; then returns the object when asked
//                (returnOnCompleted), or, when none was, raises drag cancelled and returns it
//                when asked (returnOnCancelled). Returns tween back to startingPosition in
//                returnDuration seconds with exponential ease-out.
// Touching another collider while dragEnabled raises drag entered / exited with that collider.
// The pointer in the world is the screen point 10 units in front of the main camera. Disabling the
// draggable drops a position update that was still pending.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class DragCompleted;
template <typename T>
class TypeBuilder;

class Draggable2D : public Behaviour,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler,
                    public TriggerHandler2D {
public:
    bool dragEnabled = true;
    bool returnOnCancelled = true;
    bool returnOnCompleted = true;
    float returnDuration = 1;
    bool LockX = false;
    bool LockY = false;

    Vec3 startingPosition;
    bool updatePosition = false;
    Vec3 newPosition;
    Vec3 delta;

    // Completion handlers that watch this draggable, in the order they registered.
    void RegisterHandler(DragCompleted* handler);
    void UnregisterHandler(DragCompleted* handler);
    const std::vector<Ref<DragCompleted>>& dragCompletedHandlers() const { return dragCompletedHandlers_; }

    // The three drag steps (see above). The event system calls them; so may a game's own widget
    // that forwards its drag to this object.
    virtual void DoBeginDrag();
    virtual void DoDrag();
    virtual void DoEndDrag();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    static void Reflect(TypeBuilder<Draggable2D>& type);

protected:
    void LateUpdate() override;
    void OnDisable() override;

    // Pieces of the steps, for subclasses that change one.
    // The screen point (pixels) 10 units in front of the main camera, in world space.
    static Vec3 PointerToWorld(Vec2 screen);
    // newPosition from a screen point, with the locks; sets updatePosition.
    void MoveTowards(Vec2 screen);
    // Drag completed for each registered handler over its target; whether any was raised.
    bool RaiseCompleted();
    void RaiseCancelled();
    // Tweens back to startingPosition in returnDuration seconds, ease-out-expo.
    void ReturnToStart();

private:
    std::vector<Ref<DragCompleted>> dragCompletedHandlers_;
};

}  // namespace engine
