// Easing curves and loop kinds of the tween library. The order of EaseType is fixed: content stores
// easings by name or by number, and flowchart commands expose the same list in this order.
// EaseCurve maps a linear fraction of a tween's time to the fraction of the way it has travelled.
#pragma once

namespace engine {

enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

// none: play once and complete; loop: restart from the start value; pingPong: run back and forth.
// Looping tweens never complete.
enum class LoopType { none, loop, pingPong };

// The eased fraction at time fraction t in [0, 1]. Every curve gives exactly 0 at t = 0 and 1 at
// t = 1, except punch, a decaying shake towards the target that comes back to 0. Back, elastic
// and spring overshoot [0, 1] in between.
float EaseCurve(EaseType type, float t);

// from + (to − from) × EaseCurve(type, t).
float EaseBetween(EaseType type, float from, float to, float t);

// Registers EaseType and LoopType by value name with the type registry.
void RegisterEaseEnums();

}  // namespace engine
