// Pointer event data and the handler interfaces a component implements to receive pointer events.
// The event system calls every enabled component of the receiving object that implements the
// interface (so a scroll view and a drag listener beside it both hear a drag).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec2 screenPosition;
    Vec3 worldPosition;
    bool isUI = false;
};

struct PointerEventData {
    int button = 0;  // 0 primary, 1 secondary, 2 middle
    Vec2 position;   // screen pixels, origin bottom-left
    Vec2 delta;      // since the previous event
    Vec2 pressPosition;
    int clickCount = 0;  // clicks in quick succession, counted from 1
    double clickTime = -1;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;  // the object under the pointer (its receiving handler's object)
    Ref<GameObject> pointerPress;  // the object that received the press
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;  // the object that receives the drag
    Ref<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace engine
