// The plane shooter's steering, firing, shot pool and enemy count.
#include "game/minigames/planeshooter/DaFeiJiComponent.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/planeshooter/Bullet.h"
#include "game/minigames/planeshooter/Enemy.h"
#include "game/presentation/ScreenMgr.h"

namespace {
// Canvas units left free beside the plane's track, and canvas units per world unit.
constexpr float kTrackMargin = 149;
constexpr float kCanvasUnitsPerWorldUnit = 100;
}  // namespace

void DaFeiJiComponent::Start() {
    ready_ = false;
    std::string missing;
    engine::Transform* plane = Player.get();
    if (!plane) {
        missing += " a plane (Player);";
    } else if (plane->childCount() == 0) {
        missing += " a muzzle (the plane's first child);";
    }
    if (!ZiDan_Go || !ZiDan_Go->GetComponent<Bullet>())
        missing += " a shot template with a Bullet (ZiDan_Go);";
    int enemies = 0;
    for (Enemy* enemy : gameObject()->GetComponentsInChildren<Enemy>(true)) {
        if (!game::ActiveBeneath(enemy->gameObject(), gameObject())) continue;
        if (!enemy->daFeiJiComponent) enemy->daFeiJiComponent = this;
        if (enemy->daFeiJiComponent.get() == this) ++enemies;
    }
    if (enemies == 0) missing += " enemies;";
    if (!Flowchart) missing += " a flowchart;";
    if (!missing.empty()) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(gameObject()), ": the plane shooter lacks",
                                            missing, " it stays idle"));
        return;
    }
    shootPoint = plane->GetChild(0);
    StartRoutine(GetMaxMovePoint());
    ziDanArry.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* shot =
            engine::GameObject::Instantiate(*ZiDan_Go, shootPoint->position(), engine::Quat{}, transform());
        shot->SetActive(false);
        if (auto* bullet = shot->GetComponent<Bullet>()) bullet->daFeiJiComponent = this;
        ziDanArry.emplace_back(shot);
    }
    ready_ = true;
}

engine::Routine DaFeiJiComponent::GetMaxMovePoint() {
    co_await engine::EndOfFrame{};
    // Before the canvas is measured (or without a screen manager) the default bound holds.
    const game::ScreenMgr* screen = game::ScreenMgr::Instance.get();
    if (screen && screen->CanvasWidth > kTrackMargin)
        maxMovePoint = (screen->CanvasWidth - kTrackMargin) * 0.5f / kCanvasUnitsPerWorldUnit;
}

void DaFeiJiComponent::Update() {
    shootCD -= engine::Time::deltaTime();
}

// The bound is tested before the step, so the plane may end one step beyond it and a step back
// towards the centre is always allowed.
void DaFeiJiComponent::Step(float direction) {
    engine::Transform* plane = Player.get();
    if (!ready_ || !plane) return;
    const float x = plane->position().x;
    if (direction < 0 ? x < -maxMovePoint : x > maxMovePoint) return;
    game::MoveAlongOwnAxes(plane, {direction, 0}, engine::Time::deltaTime() * Speed);
}

void DaFeiJiComponent::CtrlLeftMove() {
    Step(-1);
}

void DaFeiJiComponent::CtrlRightMove() {
    Step(1);
}

void DaFeiJiComponent::OnZiDan_BtClick() {
    currBulletType = BulletType::ZiDan;
    Shoot();
}

void DaFeiJiComponent::OnZhaDan_BtClick() {
    currBulletType = BulletType::ZhaDan;
    Shoot();
}

// A press inside the cool-down is dropped, not queued. The eleventh shot takes the first one back
// to the muzzle even if it is still on screen.
void DaFeiJiComponent::Shoot() {
    if (!ready_ || shootCD > 0) return;
    if (currZiDanIndex < 0 || currZiDanIndex >= static_cast<int>(ziDanArry.size())) currZiDanIndex = 0;
    engine::GameObject* shot = ziDanArry[static_cast<size_t>(currZiDanIndex)].get();
    engine::Transform* muzzle = shootPoint.get();
    if (shot && muzzle) {
        shot->transform()->set_position(muzzle->position());
        if (auto* renderer = shot->GetComponent<engine::SpriteRenderer>())
            renderer->set_sprite(currBulletType == BulletType::ZhaDan ? ZhaDanSprite : ZidanSprite);
        if (auto* bullet = shot->GetComponent<Bullet>()) bullet->CurrBulletType = currBulletType;
        game::PlayMiniGameSound(BulletAC);
        shot->SetActive(true);
    }
    currZiDanIndex = (currZiDanIndex + 1) % kPoolSize;
    shootCD = CD;
}

void DaFeiJiComponent::OnEnemyDestroyed() {
    if (!ready_) return;
    EnemyCount -= 1;
    if (EnemyCount <= 0) Report(kWinBlock);
}

void DaFeiJiComponent::OnPlayerHit() {
    if (ready_) Report(kLoseBlock);
}

// A report that cannot reach its block stops the game here, logged once, rather than leaving a
// mini-game that can never end.
void DaFeiJiComponent::Report(const char* block) {
    if (!game::StartMiniGameBlock(gameObject(), Flowchart.get(), block)) ready_ = false;
}

void DaFeiJiComponent::Reflect(engine::TypeBuilder<DaFeiJiComponent>& t) {
    t.Base<engine::Behaviour>()
        .Field("Flowchart", &DaFeiJiComponent::Flowchart)
        .Field("ZiDan_Go", &DaFeiJiComponent::ZiDan_Go)
        .Field("ZidanSprite", &DaFeiJiComponent::ZidanSprite)
        .Field("ZhaDanSprite", &DaFeiJiComponent::ZhaDanSprite)
        .Field("Player", &DaFeiJiComponent::Player)
        .Field("BulletAC", &DaFeiJiComponent::BulletAC)
        .Field("Speed", &DaFeiJiComponent::Speed)
        .Field("ziDanArry", &DaFeiJiComponent::ziDanArry)
        .Field("CD", &DaFeiJiComponent::CD)
        .Field("EnemyCount", &DaFeiJiComponent::EnemyCount)
        .Field("shootCD", &DaFeiJiComponent::shootCD)
        .Field("maxMovePoint", &DaFeiJiComponent::maxMovePoint)
        .Field("currBulletType", &DaFeiJiComponent::currBulletType)
        .Field("currZiDanIndex", &DaFeiJiComponent::currZiDanIndex)
        .Method("CtrlLeftMove", &DaFeiJiComponent::CtrlLeftMove)
        .Method("CtrlRightMove", &DaFeiJiComponent::CtrlRightMove)
        .Method("OnZiDan_BtClick", &DaFeiJiComponent::OnZiDan_BtClick)
        .Method("OnZhaDan_BtClick", &DaFeiJiComponent::OnZhaDan_BtClick)
        .Method("Shoot", &DaFeiJiComponent::Shoot);
}
