// Seconds or speed for the game's tween commands.
#include "game/commands/TweenTiming.h"

#include "engine/core/Core.h"
#include "engine/flow/Variable.h"
#include "engine/flow/commands/TweenCommand.h"

namespace game {

void TimeBySpeed(engine::TweenOptions& options, float speed, const engine::Command& command) {
    // A NaN speed also fails this comparison and is handled like 0 or a negative speed.
    if (speed > 0) {
        options.Speed(speed);
        return;
    }
    engine::Debug::LogWarning(engine::Str(command.Where(), ": speed ", engine::FormatShortest(speed),
                                          " is not positive; the tween ends at once"));
    // A duration of 0 replaces the speed, so the tween still finishes and whatever waits for its
    // end is not left hanging.
    options.Time(0);
}

void TimeAsChosen(engine::TweenOptions& options, const engine::TweenCommand& command) {
    // One number serves both readings: 2 is two seconds, or two units per second under SPEED. Only
    // the speed is checked for being positive; seconds are passed on as they are.
    float value = command._duration.Get();
    if (command.durationEnum == engine::TweenCommand::DurationEnum::SPEED) {
        TimeBySpeed(options, value, command);
    } else {
        options.Time(value);
    }
}

}  // namespace game
