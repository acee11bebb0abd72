// engine::DragFollower: an object (UI or world) that follows the pointer while it is dragged,
// keeping the point where it was grabbed under the pointer. It needs something that takes the
// pointer: a raycast-target graphic for UI, a collider in the world.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

template <typename T>
class TypeBuilder;

class DragFollower : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    bool lockX = false;
    bool lockY = false;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    bool dragging() const { return dragging_; }

    static void Reflect(TypeBuilder<DragFollower>& type);

private:
    bool WorldPointOf(Vec2 screen, Vec3* world) const;
    Vec3 grabOffset_;
    bool dragging_ = false;
};

}  // namespace engine
