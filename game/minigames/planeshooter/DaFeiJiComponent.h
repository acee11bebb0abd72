// DaFeiJiComponent: the plane shooter on its root object. The plane steps left or right once per
// call (a hold trigger calls every frame while held), the two fire controls shoot a plain bullet
// or a bomb from the muzzle out of a pool of ten shots reused in turn, and the enemies placed in
// the template descend. Only bombs destroy; EnemyCount bomb hits start the level flowchart's
// "win", an enemy that touches the plane its "lose". Reaching either does not stop the game: the
// level flowchart hides it.
//
// The template is checked on start (a shot template, a plane with a muzzle child, at least one
// enemy, a flowchart): a template that lacks one logs what is missing and stays idle. A report
// that cannot be delivered (no flowchart, no such block) is logged once and the game goes idle.
#pragma once

#include <memory>
#include <string>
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

class DaFeiJiComponent : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 10;
    static constexpr const char* kWinBlock = "win";
    static constexpr const char* kLoseBlock = "lose";

    engine::Ref<engine::Flowchart> Flowchart;
    engine::Ref<engine::GameObject> ZiDan_Go;
    std::shared_ptr<engine::Sprite> ZidanSprite, ZhaDanSprite;
    engine::Ref<engine::Transform> Player;
    std::shared_ptr<engine::AudioClip> BulletAC;
    float Speed = 3;
    std::vector<engine::Ref<engine::GameObject>> ziDanArry;
    engine::Ref<engine::Transform> shootPoint;
    float CD = 0.2f;
    int EnemyCount = 3;
    float shootCD = 0;
    float maxMovePoint = 2.455f;
    BulletType currBulletType = BulletType::ZiDan;
    int currZiDanIndex = 0;

    // False when the template lacked a piece or a report could not be delivered.
    bool ready() const { return ready_; }

    void CtrlLeftMove();
    void CtrlRightMove();
    void OnZiDan_BtClick();
    void OnZhaDan_BtClick();
    void Shoot();
    // A bomb destroyed an enemy: counts it and starts "win" once the count is reached.
    void OnEnemyDestroyed();
    // An enemy reached the plane.
    void OnPlayerHit();

    static void Reflect(engine::TypeBuilder<DaFeiJiComponent>& type);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GetMaxMovePoint();
    void Step(float direction);
    void Report(const char* block);
    bool ready_ = false;
};
