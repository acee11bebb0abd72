// Graphic mesh caching, hit tests and screen ↔ rectangle geometry.
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Caches a graphic's vertices until something they were built from changes, and answers hit tests
// by carrying a screen point into the rectangle. A hit test goes from the screen to the
// rectangle's plane in world space, then to local coordinates, which are compared with the
// rectangle's bounds. A step that finds no usable answer returns false, which counts as a miss. A
// null camera means that screen pixels and world units are the same.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        // A disabled canvas is passed over and the climb goes on, so an enabled canvas further up
        // can still answer.
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

const VertexHelper& Graphic::mesh() {
    RectTransform* rect = rectTransform();
    Rect r = rect ? rect->rect() : Rect{};
    // Compared by address only: a change inside the same source object goes unnoticed here and
    // needs SetVerticesDirty.
    const void* source = meshSource();
    if (dirty_ || !(r == builtRect_) || !(color == builtColor_) || source != builtSource_) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        // Each modifier works on what the one before it left, so the component order affects the
        // result.
        for (MeshModifier* modifier : gameObject()->GetComponents<MeshModifier>()) {
            auto* behaviour = dynamic_cast<Behaviour*>(modifier);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            modifier->ModifyMesh(mesh_);
        }
        builtRect_ = r;
        builtColor_ = color;
        builtSource_ = source;
        // Cleared after the build, so a SetVerticesDirty made while building does not cause
        // another build on the next read.
        dirty_ = false;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    UIVertex corners[4] = {{{r.x, r.y, 0}, color, {0, 0}},
                           {{r.x, r.yMax(), 0}, color, {0, 1}},
                           {{r.xMax(), r.yMax(), 0}, color, {1, 1}},
                           {{r.xMax(), r.y, 0}, color, {1, 0}}};
    vertices.AddQuad(corners);
}

bool Graphic::Raycast(Vec2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled() || !raycastTarget) return false;
    RectTransform* rect = rectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, eventCamera))
        return false;
    // Asked only for points already inside the rectangle, so an override can cut holes in the hit
    // area but cannot extend it.
    return IsRaycastLocationValid(screenPoint, eventCamera);
}

bool Graphic::IsRaycastLocationValid(Vec2, Camera*) {
    return true;
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Base<Behaviour>()
        .Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3* worldPoint) {
    // A ray from the screen point along the view direction, met with the rectangle's plane.
    Vec3 origin, direction;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        direction = camera->transform()->rotation() * Vec3{0, 0, 1};
    } else {
        // The ray starts far behind the screen plane. For an unrotated rectangle at z = 0 the
        // distance comes out as 1e6 and the hit keeps the screen's x and y.
        origin = {screenPoint.x, screenPoint.y, -1e6f};
        direction = {0, 0, 1};
    }
    Vec3 normal = rect->rotation() * Vec3{0, 0, 1};
    float facing = Vec3::Dot(normal, direction);
    // Only the size of the cosine matters, not its sign, so a rectangle seen from behind is still
    // hit. Near zero the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return false;  // seen edge-on
    float distance = Vec3::Dot(rect->position() - origin, normal) / facing;
    *worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2* localPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, &world)) return false;
    // Solved in the rectangle's own plane (its x and y axes) rather than through the full inverse:
    // a rectangle flattened in z (a pop-up scaled to (1, 1, 0)) has no 3D inverse, which would send
    // every point to the pivot and so inside it.
    const Vec3 right = rect->TransformVector({1, 0, 0}), up = rect->TransformVector({0, 1, 0});
    const Vec3 d = world - rect->position();
    // Writes d as a * right + b * up and takes dot products with both axes, giving two equations
    // solved by determinants. With right = (2, 0, 0), up = (0, 2, 0) and d = (10, 6, 0): det = 16,
    // rd = 20, ud = 12, so the local point is (5, 3).
    const float rr = Vec3::Dot(right, right), ru = Vec3::Dot(right, up), uu = Vec3::Dot(up, up);
    const float det = rr * uu - ru * ru;
    // The determinant vanishes when an axis has no length or both are parallel. For perpendicular
    // axes scaled by s it is s to the fourth, so scales below about 0.001 are refused.
    if (std::fabs(det) < 1e-12f) return false;
    const float rd = Vec3::Dot(right, d), ud = Vec3::Dot(up, d);
    *localPoint = {(uu * rd - ru * ud) / det, (rr * ud - ru * rd) / det};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    // Scaled to nothing (a pop-up waiting at scale 0), the rectangle covers no point; its inverse
    // map would send every point to the origin, inside the rectangle.
    constexpr float kFlat = 1e-6f;
    const Vec3 right = rect->TransformVector({1, 0, 0}), up = rect->TransformVector({0, 1, 0});
    if (Vec3::Dot(right, right) < kFlat * kFlat || Vec3::Dot(up, up) < kFlat * kFlat) return false;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local)) return false;
    Rect r = rect->rect();
    // All four edges count as inside, so a point on the shared border of two rectangles hits both.
    // A rectangle with negative width or height contains nothing.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace engine
