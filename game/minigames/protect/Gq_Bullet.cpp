// The protect game's variant object: the flight to its point, the zones and the two sequences.
#include "game/minigames/protect/Gq_Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/GameFacade.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/protect/BaoHuGameComponet.h"

namespace {
// Replaces the straight fall with a single timed flight and turns trigger contacts into scripted
// endings. Lose and Bn36_fsHide share one pattern: stop the rest of the pool, run Ani alongside
// for the blinking, wait a fixed time, hide the object and start a flowchart block. Their waits
// are not tied to Ani by code, so a change to its timing must be matched in both.
constexpr float kFlightSeconds = 3;
// Where Bn36_fsHide sends the object, over 2 seconds.
const engine::Vec3 kAsidePoint{-2.94f, 0.184f, 0};
}  // namespace

// The base call picks the default effect child. The tag lookup then replaces whatever the template
// assigned to bn36_xp.
void Gq_Bullet::Start() {
    Brid_Bullet::Start();
    bn36_xp = engine::GameObject::FindWithTag("bn36_xp");
}

// The flight starts once, on the first frame the object is active: a relaunch from the pool stays
// where it appears.
void Gq_Bullet::Update() {
    // IsCanMove serves as a one-time latch here. The base Update is not called, so Speed and the
    // launcher's speed-ups do not change the three-second flight.
    if (!IsCanMove) return;
    IsCanMove = false;
    engine::Tween::MoveTo(gameObject(), engine::Vec3{TriPos.x, TriPos.y, 0},
                          engine::TweenOptions().Time(kFlightSeconds));
}

void Gq_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* hit = other.gameObject();
    if (!hit) return;
    // Only this contact depends on the bullet type; the two zone contacts below work for either
    // type.
    if (hit->CompareTag("Enemy") && CurrBulletType == BulletType::ZiDan) StartRoutine(Lose());
    if (hit->CompareTag("bn36_xp")) isCanClick = false;
    if (hit->CompareTag("bn36_jk2")) StartRoutine(Bn36_fsHide());
}

void Gq_Bullet::OnTap() {
    if (isCanClick) StartRoutine(PlayEffect(0.15f));
}

// Its collider is off while it breaks up, so it triggers nothing meanwhile.
engine::Routine Gq_Bullet::PlayEffect(float time) {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (box) box->set_enabled(false);
    if (effect_Go) effect_Go->SetActive(true);
    game::PlayMiniGameSound(EffectAC);
    co_await engine::Seconds{time};
    gameObject()->SetActive(false);
    if (effect_Go) effect_Go->SetActive(false);
    // Switched back on once the object is hidden, so the next launch can touch the zones and the
    // target again.
    if (box) box->set_enabled(true);
}

// The object spares itself from the stop because it must stay visible for its own ending. Ani with
// no extra wait takes 0.5 + 4 × 0.51 = 2.54 seconds to reach the effect, so the 3.03 seconds here
// leave the effect about 0.49 seconds on screen.
engine::Routine Gq_Bullet::Lose() {
    if (BaoHuGameComponet* launcher = baoHuGameComponet.get()) launcher->StopBulletMove(this);
    StartRoutine(Ani(bn36_xp, 0));
    co_await engine::Seconds{3.03};
    engine::Ref<BaoHuGameComponet> launcher = baoHuGameComponet;
    gameObject()->SetActive(false);
    if (effect_Go) effect_Go->SetActive(false);
    if (launcher) game::StartMiniGameBlock(launcher->gameObject(), launcher->Flowchart.get(), "lose");
}

// Ani's 1.5 + 0.5 seconds of waiting match the 2-second drift, so the blinking starts as the
// object arrives. The effect comes at 2 + 2.04 = 4.04 seconds and shows for about 0.49 before the
// hide at 4.53.
engine::Routine Gq_Bullet::Bn36_fsHide() {
    engine::Ref<BaoHuGameComponet> launcher = baoHuGameComponet;
    if (launcher) launcher->StopBulletMove(this);
    engine::Tween::MoveTo(gameObject(), kAsidePoint, engine::TweenOptions().Time(2));
    // Without a launcher an empty reference is passed: nothing blinks, but the sequence keeps its
    // timing.
    StartRoutine(Ani(launcher ? launcher->bn36_fs : engine::Ref<engine::GameObject>{}, 1.5f));
    co_await engine::Seconds{4.53};
    gameObject()->SetActive(false);
    if (effect_Go) effect_Go->SetActive(false);
    if (launcher) game::StartMiniGameBlock(launcher->gameObject(), launcher->Flowchart.get(), "Bn36_fsHide");
}

engine::Routine Gq_Bullet::Ani(engine::Ref<engine::GameObject> go, float waitTime) {
    if (GameFacade* facade = GameFacade::Instance()) {
        facade->ShowZzScence();
        facade->BlockStartExecution("LMoveBtn");
    }
    co_await engine::Seconds{waitTime};
    co_await engine::Seconds{0.5};
    // Two dips to half transparency, ending fully opaque.
    const float alphas[] = {0.5f, 1, 0.5f, 1};
    for (float alpha : alphas) {
        // Checked on each pass, since the object may disappear during a wait; the wait below runs
        // regardless and keeps the callers' timing valid.
        if (go)
            engine::Tween::ColorTo(go.get(), engine::Color{1, 1, 1, alpha},
                                   engine::TweenOptions().Time(0.5f).IncludeChildren());
        // Slightly longer than the 0.5-second fade, so one fade ends before the next begins.
        co_await engine::Seconds{0.51};
    }
    if (effect_Go) effect_Go->SetActive(true);
    game::PlayMiniGameSound(EffectAC);
    co_await engine::Seconds{0.5};
}

void Gq_Bullet::Reflect(engine::TypeBuilder<Gq_Bullet>& t) {
    t.Base<Brid_Bullet>()
        .Field("TriPos", &Gq_Bullet::TriPos)
        .Field("bn36_xp", &Gq_Bullet::bn36_xp)
        .Field("isCanClick", &Gq_Bullet::isCanClick);
}
