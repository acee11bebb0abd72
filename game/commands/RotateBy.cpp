// Turning by whole or partial turns.
#include "game/commands/RotateBy.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"
#include "game/commands/TweenTiming.h"

// The space chosen here decides which angles the turn is added to.
void RotateBy::DoTween() {
    engine::TweenOptions options = Options();
    options.Local(space == Space::Self);
    game::TimeAsChosen(options, *this);
    // Turns become degrees here: an _offset of (0, 0, 0.25) adds 90 degrees about z, and -1 is a
    // full turn the other way. The tween works in degrees, which is why a SPEED duration is in
    // degrees per second.
    engine::Tween::RotateBy(_targetObject.Get().get(), _offset.Get() * 360.0f, options);
}

void RotateBy::Reflect(engine::TypeBuilder<RotateBy>& t) {
    t.Base<engine::TweenCommand>().Field("_offset", &RotateBy::_offset).Field("space", &RotateBy::space);
    engine::CommandInfo(t, "Tween", "Rotate by", "Rotates a game object by the specified angles over time.");
    engine::FieldTip(t, "_offset", "Turns to add per axis (1 is a full turn of 360 degrees)");
    engine::FieldTip(t, "space", "Self: the local angles; World: the world angles");
}
