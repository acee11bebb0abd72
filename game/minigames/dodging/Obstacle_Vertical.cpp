// Where a falling obstacle starts.
#include "game/minigames/dodging/Obstacle_Vertical.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"

// Puts a falling obstacle at a random x and leaves ShootDiretion as configured.
void Obstacle_Vertical::InnerSetShootPointAndDiretion() {
    const AvoidObstaclesComponet* launcher = avoidObstaclesComponet.get();
    // Read at each launch, so a launch point that has moved counts; without one the obstacle keeps
    // its present height.
    const float y =
        launcher && launcher->ShootPoint ? launcher->ShootPoint->position().y : transform()->position().y;
    transform()->set_position({engine::Random::Range(shootPointXMin, shootPointXMax), y, 0});
}

void Obstacle_Vertical::Reflect(engine::TypeBuilder<Obstacle_Vertical>& t) {
    t.Base<ObstacleBase>();
}
