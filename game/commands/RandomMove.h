// RandomMove: a tween command that moves its target to a point picked at random in a rectangle:
// x uniform in [X_Min, X_Max], y uniform in [Y_Min, Y_Max] (both ends included), z = 0, in the
// world or (isLocal) the parent's space. _duration is seconds, or with durationEnum SPEED units
// per second. Unlike the other tween commands it does not name its tween.
#pragma once

#include "engine/flow/commands/TweenCommand.h"
#include "game/commands/AxisEnum.h"

class RandomMove : public engine::TweenCommand {
public:
    engine::FloatData X_Max;
    engine::FloatData X_Min;
    engine::FloatData Y_Max;
    engine::FloatData Y_Min;
    bool isLocal = false;
    AxisEnum axis = AxisEnum::X;  // kept for content that sets it; the move ignores it

    void DoTween() override;
    static void Reflect(engine::TypeBuilder<RandomMove>& type);
};
