// The easing formulas. Computed in double so the curves stay smooth at the small fractions a
// long tween produces in its first frames.
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Turns a tween's progress into an eased fraction and blends two values by it. EaseBetween()
// relies on EaseCurve(), which settles the ends itself and hands only progress strictly between 0
// and 1 to Curve(). Several formulas depend on that range, and some miss their end values slightly
// without it. The enum registration at the end pairs names with values by position, so it must
// follow the order of EaseType.
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;  // the overshoot of the back curves (about 10%)
// Each half of the in-out curve is drawn at half height, which would halve the overshoot too. The
// larger factor, about 2.59, overshoots by about 20% before halving and so by about 10% after it.
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1. The second, for example, is centred at 1.5 / d with its low point at 0.75; at its
// edges, 0.5 / d away, n * t * t adds 0.25.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Sine waves under a decaying envelope; the phase shift puts the wave's zero at the curve's end.
double InElastic(double t, double period) {
    // A quarter period of shift makes the sine -1 at t = 1, where the envelope is 1, so the curve
    // arrives at 1.
    double shift = period / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

double OutElastic(double t, double period) {
    // Here the same shift makes the sine -1 at t = 0, which the added 1 cancels. At t = 1 a small
    // remainder of the wave is left, about 0.0005 for a period of 0.3.
    double shift = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

double Curve(EaseType type, double t) {
    switch (type) {
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return 1 - (1 - t) * (1 - t);
        case EaseType::easeInOutQuad:
            // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875. In
            // the power curves the first half's factor makes it reach 0.5 at the middle, as in 16
            // * 0.5^5 for the quint.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(2 - 2 * t, 2) / 2;
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic:
            return 1 - std::pow(1 - t, 3);
        case EaseType::easeInOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
        case EaseType::easeInQuart:
            return std::pow(t, 4);
        case EaseType::easeOutQuart:
            return 1 - std::pow(1 - t, 4);
        case EaseType::easeInOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 - 2 * t, 4) / 2;
        case EaseType::easeInQuint:
            return std::pow(t, 5);
        case EaseType::easeOutQuint:
            return 1 - std::pow(1 - t, 5);
        case EaseType::easeInOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(2 - 2 * t, 5) / 2;
        case EaseType::easeInSine:
            return 1 - std::cos(t * kPi / 2);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2);
        case EaseType::easeInOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case EaseType::easeInExpo:
            // This starts at 2^-10, about 0.001, rather than 0; EaseCurve() supplies the exact
            // start.
            return std::pow(2, 10 * (t - 1));
        case EaseType::easeOutExpo:
            return 1 - std::pow(2, -10 * t);
        case EaseType::easeInOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
        case EaseType::easeInCirc:
            // Progress above 1 would put a negative number under the root and give NaN.
            return 1 - std::sqrt(1 - t * t);
        case EaseType::easeOutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::easeInOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
        case EaseType::linear:
            return t;
        case EaseType::spring:
            // The wobble fades with pow(1 - t, 2.2), which would be NaN for t above 1, while the
            // last factor falls from 2.2 to 1, so the curve ends at 1.
            return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) *
                   (1 + 1.2 * (1 - t));
        case EaseType::easeInBounce:
            // The in version is the out version reversed in both time and value.
            return 1 - OutBounce(1 - t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case EaseType::easeInBack:
            // Negative until t is about 0.63, which is the pull back before the move.
            return t * t * ((kBack + 1) * t - kBack);
        case EaseType::easeOutBack: {
            double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseType::easeInOutBack: {
            double u = 2 * t;
            if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case EaseType::easeInElastic:
            return InElastic(t, kElasticPeriod);
        case EaseType::easeOutElastic:
            return OutElastic(t, kElasticPeriod);
        case EaseType::easeInOutElastic:
            return t < 0.5 ? InElastic(2 * t, kElasticInOutPeriod) / 2
                           : (OutElastic(2 * t - 1, kElasticInOutPeriod) + 1) / 2;
        case EaseType::punch:
            // Swings around 0 instead of settling at 1: it peaks near 0.6 early on and dies away,
            // so the value returns to where it started.
            return std::pow(2, -10 * t) * std::sin(t * 2 * kPi / kElasticPeriod);
    }
    // A value that matches no case eases linearly.
    return t;
}

}  // namespace

// The test is written as a negation so that NaN also gives 0.
float EaseCurve(EaseType type, float t) {
    // Exact ends, so a finished tween sits exactly on its target whatever the curve's rounding.
    if (!(t > 0)) return 0;
    if (t >= 1) return type == EaseType::punch ? 0.0f : 1.0f;
    return static_cast<float>(Curve(type, t));
}

float EaseBetween(EaseType type, float from, float to, float t) {
    // The result is not clamped: from 10 to 20, easeInBack at t = 0.5 gives about 9.12.
    return from + (to - from) * EaseCurve(type, t);
}

void RegisterEaseEnums() {
    static const char* const kNames[] = {
        "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
        "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
        "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
        "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
        "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
        "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
        "easeOutElastic",  "easeInOutElastic", "punch",
    };
    // This catches a missing or extra name, but not two names in the wrong order.
    static_assert(std::size(kNames) == static_cast<size_t>(EaseType::punch) + 1);
    std::vector<std::pair<std::string, int64_t>> values;
    for (size_t i = 0; i < std::size(kNames); ++i) values.emplace_back(kNames[i], static_cast<int64_t>(i));
    TypeRegistry::RegisterEnum<EaseType>("EaseType", std::move(values));
    TypeRegistry::RegisterEnum<LoopType>("LoopType", {{"none", 0}, {"loop", 1}, {"pingPong", 2}});
}

}  // namespace engine
