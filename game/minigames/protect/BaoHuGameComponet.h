// BaoHuGameComponet: the protect game's launcher. Once started it drops one object every CD
// seconds from the launch point (or from a random x on its line) out of a pool of fifteen reused in
// turn, and every SpeedCD seconds all of them fall faster. The player taps them away; one that
// reaches the protected target (tagged "Enemy") loses: the objects report that to the level
// flowchart and the launcher stops and clears the screen. Holding out long enough is the level
// flowchart's call (it calls GameOver).
//
// The template is checked on start (an object template with a Brid_Bullet, a launch point, a
// flowchart): a launcher that lacks one logs what is missing and stays idle.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/planeshooter/BulletType.h"

namespace engine {
class AudioClip;
class Flowchart;
class GameObject;
class Sprite;
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class Brid_Bullet;

class BaoHuGameComponet : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 15;

    engine::Ref<engine::Flowchart> Flowchart;
    engine::Ref<engine::GameObject> ZiDan_Go;
    std::shared_ptr<engine::AudioClip> BulletAC;
    std::shared_ptr<engine::Sprite> ZidanSprite, ZhaDanSprite;
    std::vector<engine::Ref<engine::GameObject>> ziDanArry;
    engine::Ref<engine::GameObject> bn36_fs;
    float shootPointXMax = 0, shootPointXMin = 0;
    bool IsRandomPoint = false;
    engine::Ref<engine::Transform> ShootPoint;
    float CD = 0.4f;
    float shootCD = 0;
    float SpeedRateCD = 2;
    float SpeedRate = 0.2f;
    float SpeedCD = 2;
    BulletType currBulletType = BulletType::ZiDan;
    int currZiDanIndex = 0;
    bool IsCanShoot = false;

    bool ready() const { return ready_; }

    void StartGame();
    void GameOver();
    // Launching ends and every pooled object but `speBullet` stops and hides.
    void StopBulletMove(Brid_Bullet* speBullet);
    void StopAll() { StopBulletMove(nullptr); }
    void Shoot();
    void ChangeButtetShootSpeed();

    static void Reflect(engine::TypeBuilder<BaoHuGameComponet>& type);

protected:
    void Start() override;
    void Update() override;

private:
    bool ready_ = false;
};
