// Moving to a position given per coordinate.
#include "game/commands/MoveToByCustom.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"
#include "game/commands/MotionCommandTypes.h"

// The target must be set by the time this runs, as it is used without a test.
void MoveToByCustom::DoTween() {
    engine::GameObject* target = _targetObject.Get().get();
    engine::Transform* transform = target->transform();
    engine::Vec3 current = isLocal ? transform->localPosition() : transform->position();
    float x = X.Get(), y = Y.Get();
    // With the target at (5, 1, 3), X 0 and Y 2 give (5, 2, 3). Since 0 means "keep", a coordinate
    // of exactly 0 cannot be asked for.
    engine::Vec3 destination{x != 0 ? x : current.x, y != 0 ? y : current.y, current.z};
    engine::TweenOptions options = Options();
    // Time is taken straight from _duration and not through TimeAsChosen as in RandomMove, so
    // durationEnum has no say here.
    options.Local(isLocal).Time(_duration.Get());
    engine::Tween::MoveTo(target, destination, options);
}

void MoveToByCustom::Reflect(engine::TypeBuilder<MoveToByCustom>& t) {
    t.Base<engine::TweenCommand>()
        .Field("X", &MoveToByCustom::X)
        .Field("Y", &MoveToByCustom::Y)
        .Field("isLocal", &MoveToByCustom::isLocal);
    engine::CommandInfo(t, "Tween", "MoveToByCustom", game::kMoveHelp);
    engine::FieldTip(t, "X", "Target x; 0 keeps the current x");
    engine::FieldTip(t, "Y", "Target y; 0 keeps the current y");
    engine::FieldTip(t, "isLocal", "Whether to animate in world space or relative to the parent");
}
