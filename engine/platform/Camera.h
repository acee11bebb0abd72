// engine::Camera: the orthographic camera the world is seen through. It spans 2 * orthographicSize
// world units vertically and aspect times that horizontally, centred on its position and looking
// along its local +z. Screen points are in pixels of engine::Screen with the origin bottom-left;
// viewport points run from 0 to 1 across the screen; the z of a screen or viewport point is the
// distance in front of the camera.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first active and enabled camera whose object is tagged "MainCamera", else the first
    // active and enabled camera, in hierarchy order; null when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float size);
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color color) { backgroundColor_ = color; }
    // Width over height of the screen.
    float aspect() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    std::string TypeName() const override { return "Camera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0, 0, 0, 1};
};

}  // namespace engine
