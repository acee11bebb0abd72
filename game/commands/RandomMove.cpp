// Moving to a random point of a rectangle.
#include "game/commands/RandomMove.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"
#include "game/commands/TweenTiming.h"

// Draws a new point on each run, so a block that loops over this command wanders about the
// rectangle.
void RandomMove::DoTween() {
    float x = engine::Random::Range(X_Min.Get(), X_Max.Get());
    float y = engine::Random::Range(Y_Min.Get(), Y_Max.Get());
    engine::TweenOptions options = Options();
    // Has to follow Options(), which supplies the options being changed here; this is what leaves
    // the tween unnamed.
    options.name.clear();
    options.Local(isLocal);
    game::TimeAsChosen(options, *this);
    // The destination has z 0 in the chosen space, so a target at another depth also moves in
    // depth. MoveToByCustom, in contrast, keeps z.
    engine::Tween::MoveTo(_targetObject.Get().get(), engine::Vec3{x, y, 0}, options);
}

void RandomMove::Reflect(engine::TypeBuilder<RandomMove>& t) {
    t.Base<engine::TweenCommand>()
        .Field("X_Max", &RandomMove::X_Max)
        .Field("X_Min", &RandomMove::X_Min)
        .Field("Y_Max", &RandomMove::Y_Max)
        .Field("Y_Min", &RandomMove::Y_Min)
        .Field("isLocal", &RandomMove::isLocal)
        .Field("axis", &RandomMove::axis);
    engine::CommandInfo(t, "Tween", "RandomMove", "物体在指定范围内随机运动");
    engine::FieldTip(t, "X_Min", "Smallest x picked");
    engine::FieldTip(t, "X_Max", "Largest x picked");
    engine::FieldTip(t, "Y_Min", "Smallest y picked");
    engine::FieldTip(t, "Y_Max", "Largest y picked");
    engine::FieldTip(t, "isLocal", "Whether to move in world space or relative to the parent");
    engine::FieldTip(t, "axis", "Not used");
}
