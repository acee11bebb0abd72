// engine::PhysicsWorld2D: the 2D physics state of one engine: the colliders that are enabled on active
// objects, the trigger contacts between them, and point queries. It is an engine subsystem, made on
// first use, and runs its contact step in the Physics phase of every fixed step, before FixedUpdate.
//
// Contacts. A pair of colliders is in contact while both are enabled on active objects, they sit on
// different objects, at least one is a trigger and their areas overlap. Each step delivers first all
// exits, then all entries, each in the order of the colliders' instance ids: leaving one drop target
// and reaching the next in the same step reads as leave-then-arrive.
// - An entry goes to every enabled behaviour implementing TriggerHandler2D on both objects; `other` is
//   the collider on the other object. An exit goes to exactly the behaviours that received the entry
//   and are still alive, even if they were disabled since, so each handler sees balanced pairs.
// - When a collider is disabled, or its object deactivated or destroyed, its contacts end at once, from
//   its OnDisable. Both colliders are still alive then (Destroy nulls handles only afterwards), so the
//   exit can hand over `other`; an exit deferred to the next step could not. Ending at once means
//   callbacks run in the middle of other work, so the contact list never shrinks while a delivery
//   runs: a contact is marked ended before its exits are called (it ends once), and ended contacts are
//   purged when no delivery is running. New contacts appear only in the step.
// - If an entry callback ends its own contact (a shot hiding itself on a hit), the entry calls left
//   for that contact are skipped and the exit goes to the handlers already told.
// - Exceptions from callbacks are logged with object, component and hook; the step goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Shape2D.h"
#include "engine/physics2d/TriggerHandler2D.h"

namespace engine {

class Collider2D;

class PhysicsWorld2D final {
public:
    explicit PhysicsWorld2D(Engine& engine);
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
    ~PhysicsWorld2D();

    static PhysicsWorld2D& Of(Engine& engine) { return engine.Service<PhysicsWorld2D>(); }

    // One contact step (the engine runs it at each fixed step). Asked for from inside a trigger
    // callback it is skipped with a warning.
    void StepContacts();

    // Colliders containing the point, topmost first: nearest the camera (smallest world z) first; at
    // equal z the one drawn later (later in hierarchy order, then later on its object) first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    size_t colliderCount() const { return colliders_.size(); }
    size_t contactCount() const;

private:
    friend class Collider2D;

    struct Told {
        Ref<Behaviour> behaviour;
        TriggerHandler2D* handler;  // the same object as `behaviour`, valid while it is alive
        bool onFirst;               // on the object of the contact's first collider
    };
    struct Contact {
        uint64_t key;  // the two instance ids, lower first: the list's sort order
        Ref<Collider2D> first, second;
        bool ended = false;
        std::vector<Told> told;  // behaviours that received the entry
    };
    struct Entry {
        Collider2D* collider;
        int id;
        Shape2D shape;
    };
    // A collider's bounds on the sweep axis and across it, kept apart from the shapes for the sweep.
    struct Proxy {
        float min, max, crossMin, crossMax;
        const GameObject* object;
        uint32_t entry;
        bool trigger;
    };
    struct Pair {
        uint64_t key;
        Collider2D* first;
        Collider2D* second;
    };

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void FindPairs();
    void EndContact(size_t index);
    void DeliverEntry(size_t index);
    void Purge();

    Engine& engine_;
    Engine::HookId hook_;
    std::vector<Collider2D*> colliders_;  // each knows its slot; removed in its OnDisable
    std::vector<Contact> contacts_;       // sorted by key
    int delivering_ = 0;                  // callbacks running: contacts_ may not shrink
    bool stepping_ = false;
    // Scratch kept between steps so a step allocates nothing once warm.
    std::vector<Entry> entries_;
    std::vector<Proxy> proxies_;
    std::vector<Pair> pairs_;
    std::vector<Contact> merged_;
    std::vector<size_t> exiting_, entering_;
};

}  // namespace engine
