// RotateBy: a tween command that turns its target by _offset whole turns per axis (1 = 360
// degrees, so 0.25 about z is a quarter turn), added to its current Euler angles in its own space
// (Self, the local angles) or the world's. _duration is seconds, or with durationEnum SPEED degrees
// per second.
#pragma once

#include <cstdint>

#include "engine/flow/commands/TweenCommand.h"

enum class Space : int32_t { World = 0, Self = 1 };

class RotateBy : public engine::TweenCommand {
public:
    engine::Vector3Data _offset;
    Space space = Space::Self;

    void DoTween() override;
    static void Reflect(engine::TypeBuilder<RotateBy>& type);
};
