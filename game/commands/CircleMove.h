// CircleMove: keeps TargetTransform orbiting CenterGO (plus CenterOffset) at radius R. The orbit is
// not tied to the block: every frame while this component is enabled and isCanMove is true (the
// flowchart switches it through the variable behind it), the target is put at angle `angle` on the
// circle, keeping its z, and the angle then grows by Speed degrees plus a random 0, 1 or 2, so the
// speed is per frame and each orbit is a little irregular. Entering the command only refreshes
// `center` and goes on. `center` and `angle` live as long as the object (the scene value of angle
// is the start angle). Without CenterGO or TargetTransform nothing moves.
//
//   frame   isCanMove   angle before   target at          angle after (Speed 2)
//   1       true        0              centre + (R, 0)    2, 3 or 4
//   2       false       3              unchanged          3
//   3       true        3              centre + R∠3°      5, 6 or 7
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class CircleMove : public engine::Command {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Transform> CenterGO;
    engine::Vec3 CenterOffset;
    float R = 0;      // radius, world units
    float Speed = 0;  // degrees per frame
    engine::Vec3 center;
    float angle = 0;  // degrees
    engine::BooleanData isCanMove;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<CircleMove>& type);

protected:
    void Update() override;

private:
    // center ← CenterGO's world position + CenterOffset; false (center kept) without CenterGO.
    bool RefreshCenter();
};
