// Screen position of UI and world objects.
#include "engine/ui/ScreenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Finds an object's screen point by one of two routes, chosen by whether its transform is a
// RectTransform. UI goes through the event camera of the nearest canvas, other objects through the
// main camera. Without a camera, world x and y serve as pixels.
Vec2 ScreenPositionOf(const GameObject& object) {
    if (auto* rect = dynamic_cast<const RectTransform*>(object.transform())) {
        Vec3 corners[4];
        rect->GetWorldCorners(corners);
        const Canvas* canvas = nullptr;
        for (const GameObject* o = &object; o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
        // Averaging opposite corners gives the centre whatever the pivot is.
        return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                        (corners[0] + corners[2]) * 0.5f);
    }
    Vec3 world = object.transform()->position();
    Camera* camera = Camera::main();
    if (!camera) return {world.x, world.y};
    Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace engine
