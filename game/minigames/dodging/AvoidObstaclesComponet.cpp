// The dodging game's launcher: the pool drawn from the templates, the cadence and the speed-ups.
#include "game/minigames/dodging/AvoidObstaclesComponet.h"

#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/dodging/ObstacleBase.h"

void AvoidObstaclesComponet::Start() {
    ready_ = false;
    mCurrSpeedRateCD = SpeedCD;
    std::vector<engine::GameObject*> templates;
    for (const auto& candidate : ObstacleArry_PreGo)
        if (candidate && candidate->GetComponent<ObstacleBase>()) templates.push_back(candidate.get());
    std::string missing;
    if (templates.empty()) missing += " obstacle templates with an obstacle component (ObstacleArry_PreGo);";
    if (!ShootPoint) missing += " a launch point (ShootPoint);";
    if (!Flowchart) missing += " a flowchart;";
    if (!missing.empty()) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(gameObject()), ": the dodging game lacks",
                                            missing, " it stays idle"));
        return;
    }
    mObstaclesArry.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
        engine::GameObject* copy = engine::GameObject::Instantiate(
            *templates[static_cast<size_t>(pick)], ShootPoint->position(), engine::Quat{}, transform());
        copy->SetActive(false);
        auto* obstacle = copy->GetComponent<ObstacleBase>();
        obstacle->avoidObstaclesComponet = this;
        mObstaclesArry.emplace_back(obstacle);
    }
    ready_ = true;
}

// Both timers run while idle too: the first launch after StartGame comes at once once CD has
// passed since the last one.
void AvoidObstaclesComponet::Update() {
    const float dt = engine::Time::deltaTime();
    mCurrShootCD -= dt;
    mCurrSpeedRateCD -= dt;
    if (isCanShoot && ready_) Shoot();
}

void AvoidObstaclesComponet::StartGame() {
    isCanShoot = true;
}

void AvoidObstaclesComponet::StopBulletMove(ObstacleBase* obstacle) {
    (void)obstacle;
    isCanShoot = false;
}

// An obstacle still in flight when its slot comes round again is placed anew and relaunched.
void AvoidObstaclesComponet::Shoot() {
    if (!ready_ || mCurrShootCD > 0) return;
    if (mCurrObIndex < 0 || mCurrObIndex >= static_cast<int>(mObstaclesArry.size())) mCurrObIndex = 0;
    if (ObstacleBase* obstacle = mObstaclesArry[static_cast<size_t>(mCurrObIndex)].get()) {
        obstacle->SetShootPointAndDiretion();
        ChangeShootSpeed(obstacle);
        obstacle->gameObject()->SetActive(true);
    }
    mCurrObIndex = (mCurrObIndex + 1) % kPoolSize;
    mCurrShootCD = CD;
}

// Only the obstacle being launched is sped up, and it keeps that speed on its later launches.
void AvoidObstaclesComponet::ChangeShootSpeed(ObstacleBase* ob) {
    if (!ob || mCurrSpeedRateCD > 0) return;
    ob->Speed *= 1 + SpeedRate;
    mCurrSpeedRateCD = SpeedCD;
}

// Every touch starts "lose" again; one that cannot reach the block is logged and ends the game
// here instead of logging on every later touch.
void AvoidObstaclesComponet::OnPlayerTouched() {
    if (!ready_) return;
    if (!game::StartMiniGameBlock(gameObject(), Flowchart.get(), "lose")) {
        ready_ = false;
        isCanShoot = false;
    }
}

void AvoidObstaclesComponet::Reflect(engine::TypeBuilder<AvoidObstaclesComponet>& t) {
    t.Base<engine::Behaviour>()
        .Field("Flowchart", &AvoidObstaclesComponet::Flowchart)
        .Field("ObstacleArry_PreGo", &AvoidObstaclesComponet::ObstacleArry_PreGo)
        .Field("mObstaclesArry", &AvoidObstaclesComponet::mObstaclesArry)
        .Field("ShootPoint", &AvoidObstaclesComponet::ShootPoint)
        .Field("CD", &AvoidObstaclesComponet::CD)
        .Field("mCurrShootCD", &AvoidObstaclesComponet::mCurrShootCD)
        .Field("mCurrSpeedRateCD", &AvoidObstaclesComponet::mCurrSpeedRateCD)
        .Field("SpeedRate", &AvoidObstaclesComponet::SpeedRate)
        .Field("SpeedCD", &AvoidObstaclesComponet::SpeedCD)
        .Field("mCurrObIndex", &AvoidObstaclesComponet::mCurrObIndex)
        .Field("isCanShoot", &AvoidObstaclesComponet::isCanShoot)
        .Method("StartGame", &AvoidObstaclesComponet::StartGame)
        .Method("StopBulletMove", &AvoidObstaclesComponet::StopLaunching)
        .Method("GameOver", &AvoidObstaclesComponet::GameOver)
        .Method("Shoot", &AvoidObstaclesComponet::Shoot);
}
