// Brid_Bullet: one falling object of the protect game. It falls along ShootDiretion in its own axes
// while IsCanMove; a tap destroys it 0.15 seconds later (it keeps falling, and can still reach the
// target, meanwhile). A plain one (ZiDan) that reaches the target tagged "Enemy" sets the level
// flowchart's "IsLose", starts its "lose" and stops the launcher, which hides everything.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"
#include "engine/ui/PointerEvents.h"
#include "game/minigames/planeshooter/BulletType.h"

namespace engine {
class AudioClip;
class GameObject;
template <typename T>
class TypeBuilder;
}  // namespace engine

class BaoHuGameComponet;

class Brid_Bullet : public engine::Behaviour,
                    public engine::TriggerHandler2D,
                    public engine::PointerClickHandler {
public:
    float Speed = 3;
    engine::Vec2 ShootDiretion{0, -1};
    std::shared_ptr<engine::AudioClip> EffectAC;
    engine::Ref<engine::GameObject> effect_Go;
    BulletType CurrBulletType = BulletType::ZiDan;
    bool IsCanMove = true;
    engine::Ref<BaoHuGameComponet> baoHuGameComponet;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    virtual void OnTap();
    virtual engine::Routine PlayEffect(float time);

    static void Reflect(engine::TypeBuilder<Brid_Bullet>& type);

protected:
    void Start() override;
    void Update() override;
};
