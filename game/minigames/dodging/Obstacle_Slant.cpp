// Where a diagonal obstacle starts, which way it goes and how it faces.
#include "game/minigames/dodging/Obstacle_Slant.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"

// Readies a diagonal obstacle for its next launch, with one random draw deciding edge, heading and
// facing together.
void Obstacle_Slant::InnerSetShootPointAndDiretion() {
    const bool fromRight = engine::Random::Range(0, 2) == 1;
    // Both parts are 1, so the path runs at 45 degrees and covers about 1.41 times Speed each
    // second.
    ShootDiretion = fromRight ? engine::Vec3{-1, -1, 0} : engine::Vec3{1, -1, 0};
    // Set for both sides, since a reused obstacle may still hold its previous turn.
    transform()->set_eulerAngles(fromRight ? engine::Vec3{0, 0, 0} : engine::Vec3{0, 180, 0});
    transform()->set_position({fromRight ? shootPointXMax : shootPointXMin,
                               engine::Random::Range(shootPointYMin, shootPointYMax), 0});
}

void Obstacle_Slant::Reflect(engine::TypeBuilder<Obstacle_Slant>& t) {
    t.Base<ObstacleBase>()
        .Field("shootPointYMax", &Obstacle_Slant::shootPointYMax)
        .Field("shootPointYMin", &Obstacle_Slant::shootPointYMin);
}
