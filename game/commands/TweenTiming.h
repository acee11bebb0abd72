// How long the game's tween commands take: seconds, or a speed (units or degrees per second) from
// which the tween library works out the duration. A speed of 0 or less would never get anywhere, so
// such a tween ends at its first step instead and the content mistake is logged with the command's
// place in its flowchart.
#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {
class Command;
class TweenCommand;
}  // namespace engine

namespace game {

void TimeBySpeed(engine::TweenOptions& options, float speed, const engine::Command& command);
// _duration as seconds or, when the command's durationEnum is SPEED, as a speed.
void TimeAsChosen(engine::TweenOptions& options, const engine::TweenCommand& command);

}  // namespace game
