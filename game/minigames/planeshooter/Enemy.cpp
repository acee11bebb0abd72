// A plane shooter's enemy: descent, and the explosion when it reaches the plane.
#include "game/minigames/planeshooter/Enemy.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/planeshooter/DaFeiJiComponent.h"

// Moves the enemy down its own axes each frame until it meets an object tagged "Player", then
// plays the loss as a timed routine. The trigger stops the descent and starts PlayEffect, which
// hides the plane, shows the reused explosion and, after the wait, calls OnPlayerHit on the owning
// DaFeiJiComponent. The explosion stays in explosion_ between losses.
void Enemy::Update() {
    if (canMove) game::MoveAlongOwnAxes(transform(), {0, -1}, engine::Time::deltaTime() * speed);
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* hit = other.gameObject();
    if (!hit || !hit->CompareTag("Player")) return;
    canMove = false;
    StartRoutine(PlayEffect(engine::Ref<engine::Transform>(hit->transform())));
}

engine::Routine Enemy::PlayEffect(engine::Ref<engine::Transform> obj) {
    engine::Ref<engine::GameObject> effect;
    // With an empty reference there is nothing to hide or explode, yet the sound, the wait and the
    // loss report still follow.
    if (obj) {
        obj->gameObject()->SetActive(false);
        DaFeiJiComponent* owner = daFeiJiComponent.get();
        // The copy hangs under the game's root, or the enemy's own parent without an owner, never
        // under the enemy itself.
        engine::Transform* root = owner ? owner->transform() : transform()->parent();
        if (!explosion_ && ZhaDan_Effect) {
            explosion_ =
                engine::GameObject::Instantiate(*ZhaDan_Effect, obj->position(), engine::Quat{}, root);
        } else if (explosion_) {
            explosion_->transform()->set_position(obj->position());
        }
        if (explosion_) explosion_->SetActive(true);
        effect = explosion_;
    }
    game::PlayMiniGameSound(EffectAC);
    co_await engine::Seconds{0.2};
    if (effect) effect->SetActive(false);
    // The owner is looked up again after the wait, because a pointer taken before it could be
    // stale by now.
    if (DaFeiJiComponent* owner = daFeiJiComponent.get()) owner->OnPlayerHit();
}

void Enemy::Reflect(engine::TypeBuilder<Enemy>& t) {
    t.Base<engine::Behaviour>()
        .Field("speed", &Enemy::speed)
        .Field("DaFeiJiComponent", &Enemy::daFeiJiComponent)
        .Field("EffectAC", &Enemy::EffectAC)
        .Field("ZhaDan_Effect", &Enemy::ZhaDan_Effect)
        .Field("canMove", &Enemy::canMove);
}
