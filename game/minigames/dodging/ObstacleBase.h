// ObstacleBase: an obstacle of the dodging game. It travels along ShootDiretion in world axes at
// Speed while IsCanMove, is placed anew by its kind at each launch, and on touching the player's
// object tells the launcher and hides. The kinds only differ in where they start and which way
// they go.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "game/minigames/dodging/ObstaclesType.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class AvoidObstaclesComponet;

class ObstacleBase : public engine::Behaviour, public engine::TriggerHandler2D {
public:
    float Speed = 1.5f;
    float shootPointXMax = 0, shootPointXMin = 0;
    engine::Vec3 ShootDiretion{0, -1, 0};
    bool IsCanMove = true;
    ObstaclesType mObType = ObstaclesType::ObstacleVer;
    engine::Ref<AvoidObstaclesComponet> avoidObstaclesComponet;

    void SetShootPointAndDiretion() { InnerSetShootPointAndDiretion(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeBuilder<ObstacleBase>& type);

protected:
    void Start() override;
    void Update() override;
    virtual ObstaclesType Kind() const { return ObstaclesType::ObstacleVer; }
    virtual void InnerSetShootPointAndDiretion() {}
};
