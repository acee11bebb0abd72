// Obstacle_Vertical: falls straight down from a random x between the launch bounds, at the
// launcher's height.
#pragma once

#include "game/minigames/dodging/ObstacleBase.h"

class Obstacle_Vertical : public ObstacleBase {
public:
    static void Reflect(engine::TypeBuilder<Obstacle_Vertical>& type);

protected:
    ObstaclesType Kind() const override { return ObstaclesType::ObstacleVer; }
    void InnerSetShootPointAndDiretion() override;
};
