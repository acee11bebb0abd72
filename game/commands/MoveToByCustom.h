// MoveToByCustom: a tween command that moves its target to a position given coordinate by
// coordinate, where 0 means "keep this one": X 0 and Y 2 moves straight up or down to y = 2. The
// depth (z) is always kept. Coordinates are the parent's when isLocal, else the world's, and a kept
// coordinate is read in that same space, so the move never drifts sideways under an offset parent.
// _duration is always seconds.
//
//     {"type": "MoveToByCustom", "TargetObjectByName": "Lift", "Y": 2, "_duration": 0.5}
#pragma once

#include "engine/flow/commands/TweenCommand.h"

class MoveToByCustom : public engine::TweenCommand {
public:
    engine::FloatData X;
    engine::FloatData Y;
    bool isLocal = true;

    void DoTween() override;
    static void Reflect(engine::TypeBuilder<MoveToByCustom>& type);
};
