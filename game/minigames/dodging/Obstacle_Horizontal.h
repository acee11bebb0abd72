// Obstacle_Horizontal: crosses sideways from a random side at a random height of its band,
// sinking slowly.
#pragma once

#include "game/minigames/dodging/ObstacleBase.h"

class Obstacle_Horizontal : public ObstacleBase {
public:
    float shootPointYMax = 0, shootPointYMin = 0;

    static void Reflect(engine::TypeBuilder<Obstacle_Horizontal>& type);

protected:
    ObstaclesType Kind() const override { return ObstaclesType::ObstacleHor; }
    void InnerSetShootPointAndDiretion() override;
};
