// Pointer event dispatch.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/core/EnabledSet.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
EventSystem::WorldRaycaster& TheWorldRaycaster() {
    // One static shared by all event systems, not one for each engine. It starts out empty, which
    // RaycastAll tests before calling it.
    static EventSystem::WorldRaycaster raycaster;
    return raycaster;
}
}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Current().Service<EventSystem>();
}

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) {
    TheWorldRaycaster() = std::move(raycaster);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::DrawOrder();
    // Canvases and the graphics in each are both walked against their draw order, so the topmost
    // hit comes first and Over can simply take the front.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Camera* camera = (*canvas)->eventCamera();
        auto graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (!CanvasGroup::AllowsRaycasts((*graphic)->gameObject())) continue;
            if (!(*graphic)->Raycast(screenPoint, camera)) continue;
            RaycastResult hit;
            hit.gameObject = (*graphic)->gameObject();
            hit.screenPosition = screenPoint;
            hit.isUI = true;
            // A graphic that was hit stays in the list even when no world point can be found;
            // worldPosition then keeps its default.
            Vec3 world;
            if (RectTransformUtility::ScreenPointToWorldPointInRectangle((*graphic)->rectTransform(),
                                                                         screenPoint, camera, &world))
                hit.worldPosition = world;
            hits.push_back(hit);
        }
    }
    // World hits are appended after the UI hits, so UI takes the pointer before anything in the
    // world, whatever the depth.
    if (const auto& world = TheWorldRaycaster()) {
        auto worldHits = world(screenPoint);
        hits.insert(hits.end(), worldHits.begin(), worldHits.end());
    }
    return hits;
}

GameObject* EventSystem::Over(Vec2 position) {
    auto hits = RaycastAll(position);
    // Written on a miss too, so handlers do not see the hit of an earlier position.
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return pointer_.pointerCurrentRaycast.gameObject.get();
}

void EventSystem::Process() {
    // Events are handled one by one in list order, so a press and a release that fall in the same
    // frame both take effect.
    for (const PointerEvent& event : Input::FrameEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Move:
                OnMove(event.position);
                break;
            case PointerEvent::Kind::Down:
                OnDown(event.position, event.button);
                break;
            case PointerEvent::Kind::Up:
                OnUp(event.position, event.button);
                break;
        }
    }
}

void EventSystem::UpdateHover(GameObject* over) {
    GameObject* previous = pointer_.pointerEnter.get();
    if (previous == over) return;
    // Exit the old chain below the common ancestor, enter the new chain below it.
    GameObject* common = nullptr;
    // Going from C to D, both children of B, the common ancestor is B: C exits, D enters, and B
    // and its parents hear nothing. With no shared ancestor the whole of both chains is notified.
    for (GameObject* a = previous; a && !common; a = a->parent()) {
        for (GameObject* b = over; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (GameObject* o = previous; o && o != common; o = o->parent()) {
        Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
    }
    // Set between the two passes: exit handlers still find the old object in pointerEnter, enter
    // handlers find the new one.
    pointer_.pointerEnter = over;
    std::vector<GameObject*> entering;
    // Collected from the object upward and then walked backwards, so parents are entered before
    // their children.
    for (GameObject* o = over; o && o != common; o = o->parent()) entering.push_back(o);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        Execute<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    }
}

void EventSystem::OnMove(Vec2 position) {
    // The delta has to be taken before the old position is overwritten.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    GameObject* over = Over(position);
    // A touch only hovers while it is down; the mouse always does (a desktop nicety).
    UpdateHover(over);
    if (pressed_) ProcessDrag();
}

void EventSystem::ProcessDrag() {
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag) return;
    if (!pointer_.dragging) {
        bool pastThreshold = Vec2::Distance(pointer_.pressPosition, pointer_.position) >= dragThreshold;
        // OnDown sets useDragThreshold before it calls OnInitializePotentialDrag, so that handler
        // can clear it to have the first move start the drag.
        if (pointer_.useDragThreshold && !pastThreshold) return;
        pointer_.dragging = true;
        pointer_.eligibleForClick = false;  // a drag is never also a click
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        // A pressed object other than the dragged one gets its pointer up now, and clearing
        // pointerPress keeps OnUp from sending a second. When both are the same object, its up
        // waits for the release.
        if (GameObject* press = pointer_.pointerPress.get(); press && press != drag) {
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.pointerPress.reset();
        }
    }
    // Read again instead of using the local pointer, since the handlers above may have changed it.
    if (pointer_.pointerDrag) {
        Execute<DragHandler>(pointer_.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(pointer_); });
    }
}

void EventSystem::OnDown(Vec2 position, int button) {
    if (button != 0) return;  // only the primary pointer presses
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.button = button;
    GameObject* over = Over(position);
    UpdateHover(over);
    pressed_ = true;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = position;
    // Depends on the call to Over above, which filled pointerCurrentRaycast for this position.
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.pressEventCamera = nullptr;

    // Pressing elsewhere or on nothing drops the selection before any down handler runs. If the
    // press then resolves to the same object, it is selected again below.
    if (selected_ && selected_.get() != over) selected_.reset();

    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // An object without a pointer down handler can still be pressed, and so clicked, through its
    // click handler.
    if (!pressed) pressed = GetEventHandler<PointerClickHandler>(over);

    double now = Time::timeAsDouble();
    // A third quick press on the same object gives clickCount 3; another object, too long a pause
    // or too great a distance starts again at 1. Time and distance are measured from the previous
    // press, so this must run before those values are overwritten below.
    bool quickRepeat = pressed && pressed == pointer_.lastPress.get() && pointer_.clickTime >= 0 &&
                       now - pointer_.clickTime < multiClickTime &&
                       Vec2::Distance(position, lastClickPosition_) <= multiClickDistance;
    pointer_.clickCount = quickRepeat ? pointer_.clickCount + 1 : 1;
    pointer_.clickTime = now;
    lastClickPosition_ = position;

    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = over;
    // OnUp clears pointerPress but leaves lastPress, which lets the next press recognise a repeat.
    pointer_.lastPress = pressed;
    if (pressed) selected_ = pressed;

    // Looked up apart from the pressed object, so the two can differ, as with a button inside a
    // draggable panel.
    pointer_.pointerDrag = GetEventHandler<DragHandler>(over);
    if (pointer_.pointerDrag) {
        Execute<InitializePotentialDragHandler>(
            pointer_.pointerDrag.get(),
            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    }
}

void EventSystem::OnUp(Vec2 position, int button) {
    // A release without an accepted press is ignored, so handlers get no up or drop that lacks its
    // down.
    if (button != 0 || !pressed_) return;
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    // A release is not a move: a pointer that jumps and lets go in one event does not start a drag.
    GameObject* over = Over(position);
    pressed_ = false;

    if (GameObject* press = pointer_.pointerPress.get()) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
        GameObject* clickHandler = GetEventHandler<PointerClickHandler>(over);
        // The release must resolve to the object that was pressed, so sliding off before letting
        // go gives no click. pointerPress is read again because OnPointerUp may have changed it.
        if (pointer_.eligibleForClick && clickHandler == pointer_.pointerPress.get()) {
            Execute<PointerClickHandler>(clickHandler,
                                         [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
        }
    }
    if (pointer_.dragging) {
        // The drop comes before the end of the drag, while pointerDrag and dragging are still set
        // for the drop handler to read.
        ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(pointer_); });
        if (pointer_.pointerDrag) {
            Execute<EndDragHandler>(pointer_.pointerDrag.get(),
                                    [&](EndDragHandler& h) { h.OnEndDrag(pointer_); });
        }
    }
    // Cleared only once the handlers above have run, since they are given this same data.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.reset();
    pointer_.rawPointerPress.reset();
    pointer_.pointerDrag.reset();
    pointer_.dragging = false;
    // Hover changes come last, so enter and exit handlers see the press and drag already over.
    UpdateHover(over);
}

void EventSystem::Install(Engine& engine) {
    // Root layouts do not depend on each other, so they are brought up to date in any order,
    // without building the draw order every frame.
    engine.AddPhaseHook(FramePhase::Events, "ui", [] {
        // Layout goes before input, so raycasts test rects that fit the current screen size.
        for (Canvas* canvas : EnabledSet<Canvas>::Current().view()) canvas->UpdateRootLayout();
        current().Process();
    });
    engine.AddPhaseHook(FramePhase::Render, "ui layout", [] {
        // Repeated for drawing, so a camera moved or a canvas enabled since the last layout is
        // taken into account.
        for (Canvas* canvas : EnabledSet<Canvas>::Current().view()) canvas->UpdateRootLayout();
    });
}

}  // namespace engine
