/*
 * A touch is tested in world space: the screen point is projected onto the rectangle's plane, and
 * the 2D collider is asked about the resulting x and y.
 */
#include "game/presentation/ZZV_UIPolygon.h"

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void ZZV_UIPolygon::Reflect(engine::TypeBuilder<ZZV_UIPolygon>& type) {
    type.Base<engine::Image>();
}

engine::PolygonCollider2D* ZZV_UIPolygon::Polygon() {
    // Only a found collider is kept; after a miss the next touch looks again, so one added later
    // still works.
    if (!_polygon) _polygon = GetComponent<engine::PolygonCollider2D>();
    return _polygon.get();
}

bool ZZV_UIPolygon::IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Camera* eventCamera) {
    engine::PolygonCollider2D* polygon = Polygon();
    if (!polygon) return false;
    engine::Vec3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rectTransform(), screenPoint,
                                                                          eventCamera, &world))
        return false;
    return polygon->OverlapPoint({world.x, world.y});
}
