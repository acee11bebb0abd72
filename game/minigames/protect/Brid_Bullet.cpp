// A protect game's falling object: the fall, the tap and reaching the target.
#include "game/minigames/protect/Brid_Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/protect/BaoHuGameComponet.h"

// Moves a pooled object along its direction and ends it in one of two ways, by a tap or by
// touching the target. Both start PlayEffect, which shows the effect, plays the sound and hides
// the object after a delay. The target hit also goes through the launcher reference to set the
// flowchart's variable, start "lose" and stop the whole pool. A template may assign effect_Go;
// otherwise the first child serves.
void Brid_Bullet::Start() {
    engine::Transform* t = transform();
    if (!effect_Go && t->childCount() > 0) effect_Go = t->GetChild(0)->gameObject();
}

void Brid_Bullet::Update() {
    if (IsCanMove) game::MoveAlongOwnAxes(transform(), ShootDiretion, engine::Time::deltaTime() * Speed);
}

void Brid_Bullet::OnPointerClick(engine::PointerEventData& data) {
    (void)data;
    // The click goes through the virtual OnTap, so a derived object can refuse it, as Gq_Bullet
    // does.
    OnTap();
}

void Brid_Bullet::OnTap() {
    StartRoutine(PlayEffect(0.15f));
}

void Brid_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* hit = other.gameObject();
    // A ZhaDan object passes through the target without effect.
    if (!hit || !hit->CompareTag("Enemy") || CurrBulletType != BulletType::ZiDan) return;
    StartRoutine(PlayEffect(0.15f));
    BaoHuGameComponet* launcher = baoHuGameComponet.get();
    // Without a launcher the object still breaks up, but no loss is reported.
    if (!launcher) return;
    engine::Flowchart* flowchart = launcher->Flowchart.get();
    // A missing variable is only logged; "lose" is started all the same.
    if (flowchart && !flowchart->FindVariable("IsLose")) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(launcher->gameObject()), ": flowchart '",
                                            game::ObjectPath(flowchart->gameObject()),
                                            "' has no boolean \"IsLose\" to set"));
    } else if (flowchart) {
        // Set before the block starts, so "lose" can already read the new value.
        flowchart->SetBooleanVariable("IsLose", true);
    }
    game::StartMiniGameBlock(launcher->gameObject(), flowchart, "lose");
    // The stop hides this object too, in this same step: of the destruction only the sound is left.
    launcher->StopBulletMove(nullptr);
}

engine::Routine Brid_Bullet::PlayEffect(float time) {
    if (effect_Go) effect_Go->SetActive(true);
    game::PlayMiniGameSound(EffectAC);
    co_await engine::Seconds{time};
    gameObject()->SetActive(false);
    // The effect has its own active flag, so hiding the object does not clear it; left on, it
    // would show at the next launch.
    if (effect_Go) effect_Go->SetActive(false);
}

// OnTap is registered through a pointer to a virtual method, so a call by name on a Gq_Bullet runs
// its override.
void Brid_Bullet::Reflect(engine::TypeBuilder<Brid_Bullet>& t) {
    t.Base<engine::Behaviour>()
        .Field("Speed", &Brid_Bullet::Speed)
        .Field("ShootDiretion", &Brid_Bullet::ShootDiretion)
        .Field("EffectAC", &Brid_Bullet::EffectAC)
        .Field("effect_Go", &Brid_Bullet::effect_Go)
        .Field("CurrBulletType", &Brid_Bullet::CurrBulletType)
        .Field("IsCanMove", &Brid_Bullet::IsCanMove)
        .Field("BaoHuGameComponet", &Brid_Bullet::baoHuGameComponet)
        .Method("OnTap", &Brid_Bullet::OnTap);
}
