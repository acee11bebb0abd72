// engine::Collider2D: the base of the 2D colliders: an area placed in the world by its object's
// transform (position, rotation, scale, mirroring), offset in the object's local space. While it is
// enabled on an active object it is known to its engine's physics world, which finds trigger
// contacts at every fixed step and answers point queries (the event system's world picking).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

class PhysicsWorld2D;

class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    // A copy takes the settings, never the registration with a world (Instantiate of pooled shots).
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // A trigger reports contacts; two colliders that are both solid never do.
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger) { isTrigger_ = trigger; }
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    // The area in world space, whether or not the collider is enabled.
    void GetWorldShape(Shape2D& out) const;
    Shape2D worldShape() const;

    // A disabled collider, or one on an inactive object, covers nothing: these see no area then.
    Bounds2D bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    // The area in the object's local space, offset included.
    virtual void BuildLocalShape(Shape2D& out) const = 0;

    // Joining and leaving the world is what makes exits arrive on disable, deactivation and destroy,
    // so subclasses may not take these over.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld2D;
    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsWorld2D* world_ = nullptr;  // set while registered
    int slot_ = -1;                    // index in the world's collider list
};

}  // namespace engine
