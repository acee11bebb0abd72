// Obstacle_Slant: crosses diagonally downwards from a random side at a random height of its band,
// away from the side it came from; launched from the left its picture is mirrored (a half turn
// about y), which does not change its way.
#pragma once

#include "game/minigames/dodging/ObstacleBase.h"

class Obstacle_Slant : public ObstacleBase {
public:
    float shootPointYMax = 0, shootPointYMin = 0;

    static void Reflect(engine::TypeBuilder<Obstacle_Slant>& type);

protected:
    ObstaclesType Kind() const override { return ObstaclesType::ObstacleSlant; }
    void InnerSetShootPointAndDiretion() override;
};
