// A plane shooter's shot: flight, and what it does to an enemy it meets.
#include "game/minigames/planeshooter/Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/planeshooter/DaFeiJiComponent.h"

void Bullet::Update() {
    game::MoveAlongOwnAxes(transform(), ShootDiretion, engine::Time::deltaTime() * Speed);
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* hit = other.gameObject();
    if (!hit || !hit->CompareTag("Enemy")) return;
    DaFeiJiComponent* owner = daFeiJiComponent.get();
    if (CurrBulletType == BulletType::ZiDan) {
        // Absorbed: the enemy is unharmed and the shot waits at the muzzle for its next turn.
        gameObject()->SetActive(false);
        if (owner && owner->shootPoint) transform()->set_position(owner->shootPoint->position());
        return;
    }
    StartRoutine(PlayEffect(engine::Ref<engine::Transform>(hit->transform())));
    if (owner) owner->OnEnemyDestroyed();
}

// The bomb keeps flying while its effect shows.
engine::Routine Bullet::PlayEffect(engine::Ref<engine::Transform> obj) {
    if (obj) obj->gameObject()->SetActive(false);
    if (effect_Go) effect_Go->SetActive(true);
    game::PlayMiniGameSound(EffectAC);
    co_await engine::Seconds{0.2};
    gameObject()->SetActive(false);
    if (effect_Go) effect_Go->SetActive(false);
}

void Bullet::Reflect(engine::TypeBuilder<Bullet>& t) {
    t.Base<engine::Behaviour>()
        .Field("Speed", &Bullet::Speed)
        .Field("ShootDiretion", &Bullet::ShootDiretion)
        .Field("EffectAC", &Bullet::EffectAC)
        .Field("effect_Go", &Bullet::effect_Go)
        .Field("CurrBulletType", &Bullet::CurrBulletType)
        .Field("DaFeiJiComponent", &Bullet::daFeiJiComponent);
}
