// Gq_Bullet: the protect game's variant object. Instead of falling it flies once, over three
// seconds, to TriPos; inside the zone tagged "bn36_xp" it can no longer be tapped; reaching the
// target plays the losing sequence (the zone blinks, then "lose"), and reaching the zone tagged
// "bn36_jk2" plays the special one (it drifts aside, the launcher's bn36_fs blinks, then
// "Bn36_fsHide"). Both sequences cover the screen and start the data flowchart's "LMoveBtn".
#pragma once

#include "game/minigames/protect/Brid_Bullet.h"

class Gq_Bullet : public Brid_Bullet {
public:
    engine::Vec2 TriPos{};
    engine::Ref<engine::GameObject> bn36_xp;
    bool isCanClick = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTap() override;
    engine::Routine PlayEffect(float time) override;
    engine::Routine Lose();
    engine::Routine Bn36_fsHide();
    engine::Routine Ani(engine::Ref<engine::GameObject> go, float waitTime);

    static void Reflect(engine::TypeBuilder<Gq_Bullet>& type);

protected:
    void Start() override;
    void Update() override;
};
