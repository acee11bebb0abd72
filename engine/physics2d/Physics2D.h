// engine::Physics2D: the static calls on the current engine's 2D physics world: point queries (the
// event system's picking of world objects, custom hit tests) and the trigger contact step.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // The topmost enabled collider containing the point, or null (ordering as OverlapPointAll).
    static Collider2D* OverlapPoint(Vec2 point);
    // Every enabled collider on an active object containing the point, topmost first: smallest
    // world z first (the camera looks along +z), then the one later in hierarchy order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // Whether the two colliders are in contact as of the last contact step (or exit since).
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    // Runs one contact step now; the engine already does so at every fixed step.
    static void StepContacts();
};

}  // namespace engine
