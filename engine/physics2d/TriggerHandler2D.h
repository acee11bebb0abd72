// engine::TriggerHandler2D: implemented by a Behaviour that wants to hear when a collider of its object
// starts or stops touching another collider (at least one of the two a trigger). The physics world
// calls every such behaviour on both objects; see PhysicsWorld2D.h for when and in which order.
#pragma once

namespace engine {

class Collider2D;

class TriggerHandler2D {
public:
    // `other` is the collider on the other object; it is alive for the whole call.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

protected:
    TriggerHandler2D() = default;
    TriggerHandler2D(const TriggerHandler2D&) = default;
    TriggerHandler2D& operator=(const TriggerHandler2D&) = default;
    ~TriggerHandler2D() = default;
};

}  // namespace engine
