// ColorToByCustom: a tween command that tints its target (every tintable component on it): only
// its alpha goes to `a` unless usedColor, when its whole colour goes to `color`. _duration is
// always seconds.
#pragma once

#include "engine/flow/commands/TweenCommand.h"

class ColorToByCustom : public engine::TweenCommand {
public:
    float a = 0;  // 0 (transparent) to 1 (opaque)
    engine::Color color;
    int enumType = 0;  // kept for content that sets it; the tint ignores it
    bool usedColor = false;

    void DoTween() override;
    static void Reflect(engine::TypeBuilder<ColorToByCustom>& type);
};
