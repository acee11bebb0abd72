// Tinting or fading a target.
#include "game/commands/ColorToByCustom.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/tween/Tween.h"
#include "game/commands/MotionCommandTypes.h"

// Starts a colour or alpha tween on the target object, using the options of the base tween command
// with the duration filled in here. The usedColor switch picks exactly one of the two tweens at
// each call. DoTween does not call Continue itself.
void ColorToByCustom::DoTween() {
    engine::TweenOptions options = Options();
    options.Time(_duration.Get());
    engine::GameObject* target = _targetObject.Get().get();
    // With usedColor on, the field `a` plays no part; with it off, `color` is ignored.
    if (usedColor) {
        engine::Tween::ColorTo(target, color, options);
    } else {
        engine::Tween::FadeTo(target, a, options);
    }
}

void ColorToByCustom::Reflect(engine::TypeBuilder<ColorToByCustom>& t) {
    t.Base<engine::TweenCommand>()
        .Field("a", &ColorToByCustom::a)
        .Field("color", &ColorToByCustom::color)
        .Field("enumType", &ColorToByCustom::enumType)
        .Field("usedColor", &ColorToByCustom::usedColor);
    engine::CommandInfo(t, "Tween", "ColorToByCustom", game::kMoveHelp);
    engine::FieldTip(t, "a", "Target alpha, 0 to 1, when usedColor is off");
    engine::FieldTip(t, "color", "Target colour, when usedColor is on");
    engine::FieldTip(t, "enumType", "Not used");
    engine::FieldTip(t, "usedColor", "Tint to the whole colour instead of only the alpha");
}
