// ItemFollowMouse: lets a UI element be dragged by the pointer and report a drop on a trigger area.
// The element's pointer events are bound in the scene: down (PointerDown), drag (MoveItem), up
// (PointerUp), and the trigger area's enter and exit (TriPointerEnter / TriPointerExit). A release
// while over the area sets the boolean "IsCanTri" of Flowchart.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Flowchart;
class RectTransform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class ItemFollowMouse : public engine::Behaviour {
public:
    void PointerDown();
    void MoveItem();
    void PointerUp();
    void TriPointerEnter() { _isCanTri = true; }
    void TriPointerExit() { _isCanTri = false; }

    engine::Vec3 Mousevec3;
    engine::Vec3 pos;
    engine::Ref<engine::Flowchart> Flowchart;

    static void Reflect(engine::TypeBuilder<ItemFollowMouse>& type);

protected:
    void Start() override;

private:
    // The pointer in the element's world space (its canvas's camera, or screen pixels without one).
    engine::Vec3 PointerInWorld() const;

    engine::Ref<engine::RectTransform> rectTransform;
    bool _isCanTri = false;
};
