// ZZV_UIPolygon: an image that takes touches only inside the polygon collider on its object (a
// door handle's outline on a square picture, say); without a collider it takes none. Drawing is
// the image's own.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class PolygonCollider2D;
}  // namespace engine

class ZZV_UIPolygon : public engine::Image {
public:
    engine::PolygonCollider2D* Polygon();
    bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Camera* eventCamera) override;

    static void Reflect(engine::TypeBuilder<ZZV_UIPolygon>& type);

private:
    engine::Ref<engine::PolygonCollider2D> _polygon;
};
