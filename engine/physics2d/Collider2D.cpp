// Collider placement in world space and registration with the physics world.
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    // OnDisable always runs before a collider is freed; this only guards against a path that skips it.
    if (world_) world_->Unregister(*this);
}

void Collider2D::GetWorldShape(Shape2D& out) const {
    out.Clear();
    const Transform* placement = transform();
    if (!placement) return;
    BuildLocalShape(out);
    out.ApplyTransform(placement->localToWorld());
}

Shape2D Collider2D::worldShape() const {
    Shape2D shape;
    GetWorldShape(shape);
    return shape;
}

Bounds2D Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return worldShape().bounds();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return isActiveAndEnabled() && worldShape().Contains(worldPoint);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    return Shape2D::Overlap(worldShape(), other.worldShape());
}

void Collider2D::OnEnable() {
    if (world_ || !gameObject()) return;
    PhysicsWorld2D::Of(gameObject()->scene()->engine()).Register(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
