// engine::EventSystem: turns the frame's pointer events into calls on UI and world objects.
//
// Raycast: canvases from the top of the draw order down, graphics from the last drawn down, the
// first that takes the pointer wins; behind the UI, the world (colliders under the main camera,
// through a raycaster the physics module installs). A press goes to the nearest object up the
// hierarchy that handles pointer-down (or click). A click needs the release over that same object;
// a press within 0.3 s and a few pixels of the previous click on the same object counts up
// clickCount. Moving past dragThreshold pixels while pressed begins a drag on the nearest drag
// handler, which then gets a drag per move and an end on release, and the press gets no click:
//
//   frame  event          calls
//   1      down on A      A.OnPointerDown, A.OnInitializePotentialDrag (if A drags)
//   2      move 4 px      (under the threshold: nothing)
//   3      move 30 px     A.OnBeginDrag, A.OnDrag
//   4      up             A.OnPointerUp, drop target.OnDrop, A.OnEndDrag   (no click)
//
// Only the primary pointer exists; the back key is read from Input.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Engine;

class EventSystem {
public:
    static EventSystem& current();

    float dragThreshold = 10;       // pixels
    double multiClickTime = 0.3;    // seconds
    float multiClickDistance = 10;  // pixels

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    const PointerEventData& pointer() const { return pointer_; }
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerEnter); }

    // Everything under the screen point, topmost first: UI, then world objects.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;

    // World objects under a screen point, topmost first (installed by the physics module).
    using WorldRaycaster = std::function<std::vector<RaycastResult>(Vec2 screenPoint)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);

    // The nearest object from `object` up the hierarchy with an enabled component implementing H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* object);
    // Calls `call` on every enabled component of `object` implementing H; returns whether any did.
    template <typename H, typename Call>
    static bool Execute(GameObject* object, Call call);
    // Execute on the nearest handler up the hierarchy; returns that object (or null).
    template <typename H, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* object, Call call);

    // Processes the frame's pointer events (the UI step of the frame does this).
    void Process();

    static void Install(Engine& engine);

private:
    void OnMove(Vec2 position);
    void OnDown(Vec2 position, int button);
    void OnUp(Vec2 position, int button);
    void UpdateHover(GameObject* over);
    void ProcessDrag();
    GameObject* Over(Vec2 position);

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    Vec2 lastClickPosition_;
    bool pressed_ = false;
};

// ---- templates ----

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour && behaviour->isActiveAndEnabled() && dynamic_cast<H*>(component.get())) return o;
        }
    }
    return nullptr;
}

template <typename H, typename Call>
bool EventSystem::Execute(GameObject* object, Call call) {
    if (!object || object->IsDestroyed()) return false;
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : object->components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour && dynamic_cast<H*>(component.get())) receivers.emplace_back(behaviour);
    }
    bool any = false;
    for (auto& receiver : receivers) {
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        any = true;
        try {
            call(*dynamic_cast<H*>(receiver.get()));
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in pointer handler of ", object->name(), "/", receiver->TypeName(),
                                ": ", e.what()));
        }
    }
    return any;
}

template <typename H, typename Call>
GameObject* EventSystem::ExecuteHierarchy(GameObject* object, Call call) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, call);
    return handler;
}

}  // namespace engine
