// Collider registration and the pointer's way into the world: the screen point through the main
// camera onto the plane z = 0, then every collider there, topmost first.
#include "engine/physics2d/PhysicsTypes.h"

#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/platform/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Describes the collider types to the type registry and turns pointer positions into hits on world
// objects. RegisterPhysicsTypes hands over the Reflect functions and installs RaycastWorld in the
// event system, so picking goes through Physics2D's point query. Properties use getters and
// setters, as Collider2D and BoxCollider2D keep their fields private.
struct Collider2DType {
    static void Reflect(TypeBuilder<Collider2D>& t) {
        t.Base<Behaviour>()
            .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::set_isTrigger)
            .Property("offset", &Collider2D::offset, &Collider2D::set_offset);
    }
};
struct BoxCollider2DType {
    static void Reflect(TypeBuilder<BoxCollider2D>& t) {
        t.Base<Collider2D>().Property("size", &BoxCollider2D::size, &BoxCollider2D::set_size);
    }
};
struct PolygonCollider2DType {
    static void Reflect(TypeBuilder<PolygonCollider2D>& t) {
        t.Base<Collider2D>().Property("paths", &PolygonCollider2D::paths, &PolygonCollider2D::set_paths);
    }
};

std::vector<RaycastResult> RaycastWorld(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    Camera* camera = Camera::main();
    // Without a main camera the pointer has no place in the world, so nothing is hit.
    if (!camera) return hits;
    Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The query's order is kept, so the first result is the topmost collider.
    for (Collider2D* collider : Physics2D::OverlapPointAll({world.x, world.y})) {
        RaycastResult hit;
        hit.gameObject = collider->gameObject();
        hit.screenPosition = screenPoint;
        // x and y are the pointer's world point, shared by all hits; z is that of the collider's
        // own object.
        hit.worldPosition = {world.x, world.y, collider->transform()->position().z};
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace

void RegisterPhysicsTypes() {
    TypeRegistry::Register<Collider2D>("Collider2D", &Collider2DType::Reflect);
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D", &BoxCollider2DType::Reflect);
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D", &PolygonCollider2DType::Reflect);
    EventSystem::SetWorldRaycaster(&RaycastWorld);
}

}  // namespace engine
