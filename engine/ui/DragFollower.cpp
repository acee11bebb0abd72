// Following the pointer in the plane the object lies in.
#include "engine/ui/DragFollower.h"

#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool DragFollower::WorldPointOf(Vec2 screen, Vec3* world) const {
    if (auto* rect = dynamic_cast<const RectTransform*>(transform())) {
        const Canvas* canvas = nullptr;
        // The search starts on the object itself and takes the nearest canvas, enabled or not;
        // eventCamera then asks that canvas's root. With no canvas found, the point is converted
        // with a null camera.
        for (const GameObject* o = gameObject(); o && !canvas; o = o->parent())
            canvas = o->GetComponent<Canvas>();
        return RectTransformUtility::ScreenPointToWorldPointInRectangle(
            rect, screen, canvas ? canvas->eventCamera() : nullptr, world);
    }
    Camera* camera = Camera::main();
    if (!camera) return false;
    // Only x and y of this point are used. The depth comes from the object, so it is not pulled to
    // the camera's plane.
    Vec3 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    *world = {point.x, point.y, transform()->position().z};
    return true;
}

void DragFollower::OnBeginDrag(PointerEventData& data) {
    // Grabbed where the press was, so the object does not lag by the drag threshold.
    Vec3 grabbed;
    if (!isActiveAndEnabled() || !WorldPointOf(data.pressPosition, &grabbed)) return;
    // An object at x 10 grabbed at x 8 stores 2; when the pointer later reaches 13, OnDrag puts
    // the object at 15.
    grabOffset_ = transform()->position() - grabbed;
    dragging_ = true;
}

void DragFollower::OnDrag(PointerEventData& data) {
    Vec3 at;
    // dragging_ is set only after a successful grab, so grabOffset_ belongs to the current drag
    // whenever it is used below.
    if (!dragging_ || !WorldPointOf(data.position, &at)) return;
    Vec3 now = transform()->position();
    Vec3 next = at + grabOffset_;
    if (lockX) next.x = now.x;
    if (lockY) next.y = now.y;
    // Dragging never changes depth, even if the converted point has another z.
    next.z = now.z;
    transform()->set_position(next);
}

void DragFollower::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void DragFollower::Reflect(TypeBuilder<DragFollower>& t) {
    t.Base<Behaviour>().Field("lockX", &DragFollower::lockX).Field("lockY", &DragFollower::lockY);
}

}  // namespace engine
