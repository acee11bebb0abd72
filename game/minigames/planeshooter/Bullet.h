// Bullet: one pooled shot of the plane shooter. It flies along ShootDiretion in its own axes while
// active and is never hidden for leaving the screen (the pool takes it back on its next turn). A
// plain bullet that meets an enemy is absorbed; a bomb hides the enemy, shows its hit effect for
// 0.2 seconds, still flying, and counts the enemy on the owner.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "game/minigames/planeshooter/BulletType.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class DaFeiJiComponent;

class Bullet : public engine::Behaviour, public engine::TriggerHandler2D {
public:
    float Speed = 3.5f;
    engine::Vec2 ShootDiretion{0, -1};
    std::shared_ptr<engine::AudioClip> EffectAC;
    engine::Ref<engine::GameObject> effect_Go;
    BulletType CurrBulletType = BulletType::ZiDan;
    engine::Ref<DaFeiJiComponent> daFeiJiComponent;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Routine PlayEffect(engine::Ref<engine::Transform> obj);

    static void Reflect(engine::TypeBuilder<Bullet>& type);

protected:
    void Update() override;
};
