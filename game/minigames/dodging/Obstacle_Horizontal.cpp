// Where a sideways obstacle starts and which way it goes.
#include "game/minigames/dodging/Obstacle_Horizontal.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"

// Readies a sideways obstacle for its next launch; a single random draw settles both the starting
// edge and the heading, so the two agree.
void Obstacle_Horizontal::InnerSetShootPointAndDiretion() {
    const bool fromRight = engine::Random::Range(0, 2) == 1;
    // The y part is 0.4 of the x part, so a crossing 10 units wide sinks 4.
    ShootDiretion = fromRight ? engine::Vec3{-1, -0.4f, 0} : engine::Vec3{1, -0.4f, 0};
    transform()->set_eulerAngles({0, 0, 0});
    transform()->set_position({fromRight ? shootPointXMax : shootPointXMin,
                               engine::Random::Range(shootPointYMin, shootPointYMax), 0});
}

void Obstacle_Horizontal::Reflect(engine::TypeBuilder<Obstacle_Horizontal>& t) {
    t.Base<ObstacleBase>()
        .Field("shootPointYMax", &Obstacle_Horizontal::shootPointYMax)
        .Field("shootPointYMin", &Obstacle_Horizontal::shootPointYMin);
}
