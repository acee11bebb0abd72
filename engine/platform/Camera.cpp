// The view is the camera's rotation and position without its scale: scaling a camera object (or a
// parent of it) must not zoom the view; the orthographic size does that.
#include "engine/platform/Camera.h"

#include "engine/core/Debug.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    // In hierarchy order: the first tagged camera, else the first camera.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    // One pass keeps the earliest of both kinds by comparing hierarchy places, so the order in
    // which the set lists its cameras doesn't matter.
    for (Camera* camera : engine->Service<EnabledSet<Camera>>().view()) {
        auto earlier = [&](Camera* best) {
            return !best || HierarchyBefore(camera->gameObject(), best->gameObject());
        };
        if (camera->CompareTag("MainCamera") && earlier(tagged)) tagged = camera;
        if (earlier(first)) first = camera;
    }
    // A tagged camera wins even when an untagged one comes before it.
    return tagged ? tagged : first;
}

void Camera::OnEnable() {
    // main() picks from the enabled set, so a camera can be found from here until OnDisable takes
    // it out.
    EnabledSet<Camera>::Current().Add(this);
}
void Camera::OnDisable() {
    EnabledSet<Camera>::Current().Remove(this);
}

void Camera::set_orthographicSize(float size) {
    // Written as a negated test so that NaN is refused too; a zero would lead to a division by
    // zero in WorldToViewportPoint.
    if (!(size > 0)) {
        Debug::LogWarning(Str("camera ", gameObject() ? gameObject()->name() : name(),
                              ": ignoring orthographic size ", size, " (it must be positive)"));
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float halfHeight = orthographicSize_;
    float halfWidth = halfHeight * aspect();
    // Moves the 0 to 1 range to -1 to 1 around the centre, then scales it: with size 5 and aspect
    // 2, viewport (1, 0.5, 10) becomes local (10, 0, 10).
    Vec3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // Undoes ViewportToWorldPoint in reverse order, position first and then rotation; local (10,
    // 0, 10) comes back as (1, 0.5, 10).
    Vec3 local = transform()->rotation().Inverse() * (world - transform()->position());
    float halfHeight = orthographicSize_;
    float halfWidth = halfHeight * aspect();
    return {(local.x / halfWidth + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f, local.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()),
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(Screen::width()),
            viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // The caller's z sets the depth: 0 gives a point in the camera's own plane, 10 one ten units
    // in front.
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine
