// engine::Component and engine::Behaviour: the pieces attached to a game object. A Behaviour adds
// the `enabled` switch, the lifecycle hooks the frame loop calls, and routines. The order of hooks
// is written down in Scene.h and tested; hooks are protected and called only by the scene.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // detached copy, used by Instantiate
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on the game object (defined in GameObject.h).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // A copy of this component with the same field values, not yet attached; null when the class is
    // not copyable (Instantiate logs that).
    std::unique_ptr<Component> CloneDetached() const { return cloner_ ? cloner_(*this) : nullptr; }

    // Short name of the concrete class ("Transform", "Button"), for logs and lookups by name.
    virtual std::string TypeName() const;

private:
    friend class GameObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this behaviour: its first step runs at once. It stops when the
    // object is deactivated or destroyed. Returns an id for StopRoutine (0 if it already ended).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    int activeSlot_ = -1;           // index in the scene's list of running behaviours
};

}  // namespace engine
