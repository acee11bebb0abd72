// The protect game's launcher: the pool, the launch cadence, the speed-ups and the stop.
#include "game/minigames/protect/BaoHuGameComponet.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/protect/Brid_Bullet.h"

// Runs a launcher that fills a fixed pool once, then hands its objects out in turn while
// IsCanShoot is on. Start must succeed before anything launches, since ready_ gates both Update
// and Shoot. StartGame opens the launching, each frame then tries a shot and a speed-up against
// their own countdowns, and GameOver or a lost object closes it through StopBulletMove. Each
// pooled object carries a reference back to the launcher, through which it reports a loss.
void BaoHuGameComponet::Start() {
    ready_ = false;
    std::string missing;
    // All three checks run before the return, so one log line names every missing piece.
    if (!ZiDan_Go || !ZiDan_Go->GetComponent<Brid_Bullet>())
        missing += " an object template with a Brid_Bullet (ZiDan_Go);";
    if (!ShootPoint) missing += " a launch point (ShootPoint);";
    if (!Flowchart) missing += " a flowchart;";
    if (!missing.empty()) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(gameObject()), ": the protect game lacks",
                                            missing, " it stays idle"));
        return;
    }
    // The list is also a registered field, so entries already in it are dropped; slots 0 to 14
    // then hold just the objects made here.
    ziDanArry.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(*ZiDan_Go, ShootPoint->position(), engine::Quat{}, transform());
        // Pooled objects wait hidden until Shoot activates them.
        object->SetActive(false);
        // Without this link an object that reaches the target could find neither the flowchart nor
        // the launcher to stop.
        if (auto* bullet = object->GetComponent<Brid_Bullet>()) bullet->baoHuGameComponet = this;
        ziDanArry.emplace_back(object);
    }
    ready_ = true;
}

// The timers run whether or not the launcher is on, so a speed-up that fell due while idle comes
// with the first launching frame.
void BaoHuGameComponet::Update() {
    const float dt = engine::Time::deltaTime();
    shootCD -= dt;
    SpeedRateCD -= dt;
    // Shoot checks ready_ again because it is registered as a method and can be called without
    // passing through here.
    if (!IsCanShoot || !ready_) return;
    Shoot();
    ChangeButtetShootSpeed();
}

void BaoHuGameComponet::StartGame() {
    IsCanShoot = true;
}

void BaoHuGameComponet::GameOver() {
    IsCanShoot = false;
    StopBulletMove(nullptr);
}

// Passing null spares nothing. A spared object keeps both its movement flag and its visibility, so
// a Gq_Bullet can play its ending while the rest of the pool is gone.
void BaoHuGameComponet::StopBulletMove(Brid_Bullet* speBullet) {
    IsCanShoot = false;
    for (const auto& slot : ziDanArry) {
        engine::GameObject* object = slot.get();
        if (!object) continue;
        auto* bullet = object->GetComponent<Brid_Bullet>();
        if (bullet && bullet == speBullet) continue;
        if (bullet) bullet->IsCanMove = false;
        object->SetActive(false);
    }
}

// Launches at most one object per cooldown. shootCD starts at 0 by default, so the first call
// launches at once. With the default CD of 0.4 and fifteen slots, a slot comes round again after 6
// seconds at the earliest; an object still falling then is pulled back to the launch point.
void BaoHuGameComponet::Shoot() {
    if (!ready_ || shootCD > 0) return;
    // The index is a registered field and may arrive out of range, so it restarts at 0 before it
    // is used.
    if (currZiDanIndex < 0 || currZiDanIndex >= static_cast<int>(ziDanArry.size())) currZiDanIndex = 0;
    engine::GameObject* object = ziDanArry[static_cast<size_t>(currZiDanIndex)].get();
    engine::Transform* point = ShootPoint.get();
    if (object && point) {
        const engine::Vec3 at = point->position();
        // The position is set while a waiting object is still hidden, so it does not flash at its
        // last place. A random launch replaces x, keeps the launch point's height and sets z to 0.
        object->transform()->set_position(
            IsRandomPoint ? engine::Vec3{engine::Random::Range(shootPointXMin, shootPointXMax), at.y, 0}
                          : at);
        if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
            renderer->set_sprite(currBulletType == BulletType::ZhaDan ? ZhaDanSprite : ZidanSprite);
        // The type must match the sprite just chosen: on reaching the target, only a ZiDan object
        // causes a loss.
        if (auto* bullet = object->GetComponent<Brid_Bullet>()) bullet->CurrBulletType = currBulletType;
        game::PlayMiniGameSound(BulletAC);
        object->SetActive(true);
    }
    // The turn and the cooldown are spent even if the slot's object or the launch point is gone,
    // so one dead slot cannot block the following ones.
    currZiDanIndex = (currZiDanIndex + 1) % kPoolSize;
    shootCD = CD;
}

// Every pooled object, falling or waiting, speeds up together.
void BaoHuGameComponet::ChangeButtetShootSpeed() {
    // A direct call also waits for the countdown, so calling more often does not speed things up
    // sooner.
    if (SpeedRateCD > 0) return;
    for (const auto& slot : ziDanArry) {
        if (!slot) continue;
        // The increase compounds: with a rate of 0.2, a speed of 3 becomes 3.6, then 4.32. Objects
        // keep their speed when reused, as Shoot does not reset it.
        if (auto* bullet = slot->GetComponent<Brid_Bullet>()) bullet->Speed *= 1 + SpeedRate;
    }
    // The countdown restarts in full instead of carrying the overdue time, so a long idle spell
    // yields one speed-up, not several.
    SpeedRateCD = SpeedCD;
}

void BaoHuGameComponet::Reflect(engine::TypeBuilder<BaoHuGameComponet>& t) {
    t.Base<engine::Behaviour>()
        .Field("Flowchart", &BaoHuGameComponet::Flowchart)
        .Field("ZiDan_Go", &BaoHuGameComponet::ZiDan_Go)
        .Field("BulletAC", &BaoHuGameComponet::BulletAC)
        .Field("ZidanSprite", &BaoHuGameComponet::ZidanSprite)
        .Field("ZhaDanSprite", &BaoHuGameComponet::ZhaDanSprite)
        .Field("ziDanArry", &BaoHuGameComponet::ziDanArry)
        .Field("bn36_fs", &BaoHuGameComponet::bn36_fs)
        .Field("shootPointXMax", &BaoHuGameComponet::shootPointXMax)
        .Field("shootPointXMin", &BaoHuGameComponet::shootPointXMin)
        .Field("IsRandomPoint", &BaoHuGameComponet::IsRandomPoint)
        .Field("ShootPoint", &BaoHuGameComponet::ShootPoint)
        .Field("CD", &BaoHuGameComponet::CD)
        .Field("shootCD", &BaoHuGameComponet::shootCD)
        .Field("SpeedRateCD", &BaoHuGameComponet::SpeedRateCD)
        .Field("SpeedRate", &BaoHuGameComponet::SpeedRate)
        .Field("SpeedCD", &BaoHuGameComponet::SpeedCD)
        .Field("currBulletType", &BaoHuGameComponet::currBulletType)
        .Field("currZiDanIndex", &BaoHuGameComponet::currZiDanIndex)
        .Field("IsCanShoot", &BaoHuGameComponet::IsCanShoot)
        .Method("StartGame", &BaoHuGameComponet::StartGame)
        .Method("GameOver", &BaoHuGameComponet::GameOver)
        .Method("Shoot", &BaoHuGameComponet::Shoot)
        .Method("ChangeButtetShootSpeed", &BaoHuGameComponet::ChangeButtetShootSpeed);
}
