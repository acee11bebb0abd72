// Enemy: one descending enemy of the plane shooter, placed in the template. When the plane touches
// it, the plane is hidden at once, an explosion shows where it was and "lose" starts 0.2 seconds
// later. The explosion is one copy of ZhaDan_Effect made on the first loss and shown again on the
// next, so replays of the same template never pile up copies.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/TriggerHandler2D.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class DaFeiJiComponent;

class Enemy : public engine::Behaviour, public engine::TriggerHandler2D {
public:
    float speed = 2;
    engine::Ref<DaFeiJiComponent> daFeiJiComponent;
    std::shared_ptr<engine::AudioClip> EffectAC;
    engine::Ref<engine::GameObject> ZhaDan_Effect;
    bool canMove = true;

    // The explosion copy, once made.
    engine::GameObject* explosion() const { return explosion_.get(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Routine PlayEffect(engine::Ref<engine::Transform> obj);

    static void Reflect(engine::TypeBuilder<Enemy>& type);

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> explosion_;
};
