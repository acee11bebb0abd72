// A UI element that follows the pointer.
#include "game/inventory/ItemFollowMouse.h"

#include "engine/flow/Flowchart.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ItemFollowMouse::Start() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

// Without a canvas or an event camera the pointer is returned in screen pixels. Otherwise the
// canvas's plane distance serves as the depth, so the point lies on the plane the element is drawn
// on.
engine::Vec3 ItemFollowMouse::PointerInWorld() const {
    const engine::Vec3 pointer = engine::Input::mousePosition();
    engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    engine::Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    if (!camera) return pointer;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, canvas->rootCanvas()->planeDistance});
}

// Records the starting pair that MoveItem works from, so it has to run before the first drag
// event.
void ItemFollowMouse::PointerDown() {
    Mousevec3 = PointerInWorld();
    pos = transform()->position();
}

void ItemFollowMouse::MoveItem() {
    const engine::Vec3 pointer = PointerInWorld();
    // Moves by the pointer's step, which keeps the grip point: a pointer going from x 10 to 14
    // takes an element at 100 to 104. Mousevec3 is then renewed, so the next call adds only the
    // new step.
    pos = pos + (pointer - Mousevec3);
    Mousevec3 = pointer;
    transform()->set_position(pos);
}

void ItemFollowMouse::PointerUp() {
    if (!_isCanTri) return;
    if (Flowchart) Flowchart->SetBooleanVariable("IsCanTri", true);
    // Cleared after the report, so a second release reports nothing until the pointer enters the
    // area again.
    _isCanTri = false;
}

void ItemFollowMouse::Reflect(engine::TypeBuilder<ItemFollowMouse>& t) {
    t.Base<engine::Behaviour>()
        .Field("Flowchart", &ItemFollowMouse::Flowchart)
        .Method("PointerDown", &ItemFollowMouse::PointerDown)
        .Method("MoveItem", &ItemFollowMouse::MoveItem)
        .Method("PointerUp", &ItemFollowMouse::PointerUp)
        .Method("TriPointerEnter", &ItemFollowMouse::TriPointerEnter)
        .Method("TriPointerExit", &ItemFollowMouse::TriPointerExit);
}
