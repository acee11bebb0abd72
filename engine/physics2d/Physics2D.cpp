// The static calls forward to the current engine's world; queries make no world when there is none.
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    std::vector<Collider2D*> hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    const PhysicsWorld2D* world = Engine::Current().FindService<PhysicsWorld2D>();
    return world ? world->OverlapPointAll(point) : std::vector<Collider2D*>();
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    const PhysicsWorld2D* world = Engine::Current().FindService<PhysicsWorld2D>();
    return world && world->IsTouching(a, b);
}

void Physics2D::StepContacts() {
    PhysicsWorld2D::Of(Engine::Current()).StepContacts();
}

}  // namespace engine
