// AvoidObstaclesComponet: the dodging game's launcher. Once started it sends one obstacle every CD
// seconds out of a pool of fifteen, drawn at start from the templates and reused in turn; whenever
// SpeedCD seconds have passed, the obstacle being launched is made faster for good. An obstacle
// that touches the player's object (tagged "Player") starts the level flowchart's "lose"; the
// level moves that object and decides when the player has survived long enough.
//
// The template is checked on start (at least one obstacle template with an obstacle component, a
// launch point, a flowchart): a launcher that lacks one logs what is missing and stays idle.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Flowchart;
class GameObject;
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class ObstacleBase;

class AvoidObstaclesComponet : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 15;

    engine::Ref<engine::Flowchart> Flowchart;
    std::vector<engine::Ref<engine::GameObject>> ObstacleArry_PreGo;
    std::vector<engine::Ref<ObstacleBase>> mObstaclesArry;
    engine::Ref<engine::Transform> ShootPoint;
    float CD = 1;
    float mCurrShootCD = 0;
    float mCurrSpeedRateCD = 0;
    float SpeedRate = 0.15f;
    float SpeedCD = 5;
    int mCurrObIndex = 0;
    bool isCanShoot = false;

    bool ready() const { return ready_; }

    void StartGame();
    // New launches stop; obstacles already on their way keep going.
    void StopBulletMove(ObstacleBase* obstacle);
    void StopLaunching() { StopBulletMove(nullptr); }
    void GameOver() {}
    void Shoot();
    void ChangeShootSpeed(ObstacleBase* ob);
    // An obstacle touched the player's object.
    void OnPlayerTouched();

    static void Reflect(engine::TypeBuilder<AvoidObstaclesComponet>& type);

protected:
    void Start() override;
    void Update() override;

private:
    bool ready_ = false;
};
